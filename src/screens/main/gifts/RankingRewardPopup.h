/*
 * Declares the popup that trades a video for the reward in a cup. SetRewards starts an offer and
 * uses the widget pointers unchecked, so Build must have filled them. After that the button
 * handlers and the callbacks from video and cup carry it on.
 */
#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/gifts/ButtonDelay.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt::UI {

class RewardReveal;

// A cup that a video opens. Only its own buttons close it, and the victory popup follows.
class RankingRewardPopup : public PellboltBasePanel {
public:
    static RankingRewardPopup& Build(Engine::Object& object);

    void SetRewards(const RewardInfo& pRewards, const std::string& pHeader, const std::string& pMessage);
    bool Back() override;

    void BtnClaim_Pressed();
    void BtnNoThanks_Pressed();
    void BtnContinue_Pressed();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOffer(bool open);
    void OnWatched();
    void OnCupOpened();

    Engine::Label* mTxtHeader = nullptr;
    Engine::Label* mTxtInfo = nullptr;
    Engine::Skeleton* mCupAnimation = nullptr;
    Utilities::JustButton* mBtnClaim = nullptr;
    Engine::Skeleton* mBtnClaimAnimation = nullptr;
    Utilities::JustButton* mBtnNoThanks = nullptr;
    Engine::Object* mEffectGroup = nullptr;
    Engine::Object* mEffectIdle = nullptr;
    Engine::Object* mEffectOpen = nullptr;
    RewardReveal* mRewardHub = nullptr;

    // Stays readable after it has been granted, because the closing burst needs it.
    RewardInfo mReward;
    // Carries no value, only whether the current offer's video may still pay.
    PayOnce<> mVideoReward;
    // Restarted by SetRewards and advanced by OnUpdate.
    ButtonDelay mDelay;
};

} // namespace Pellbolt::UI
