#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class RewardView;
}

namespace Pellbolt::UI {

class HeroModel;
class RewardReveal;

// The reward of a milestone floor: as a rule a chest, which a video opens.
class RewardsPopup : public PellboltBasePanel {
public:
    static RewardsPopup& Build(Engine::Object& object);

    // A daily reward is not followed by the victory popup, and its hero is granted at once.
    void SetRewards(const RewardInfo& reward, const std::string& header, bool daily);
    bool Back() override;

    void BtnClaim_Pressed() { Leave(false); }
    void BtnContinue_Pressed() { Leave(true); }
    void BtnNoThanks_Pressed() { Back(); }
    void BtnWatch_Pressed();
    void comeBackAfterRewarded() { Back(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void EnableButtons(bool enabled);
    void ShowHero();
    void ShowChest();
    void OnWatched();
    void OnChestOpened();
    void Leave(bool bigBurst);

    Engine::Label* mTxtHeader = nullptr;
    Engine::Label* mTxtInfo = nullptr;
    HeroModel* mModel = nullptr; // or the chest
    Engine::Object* mContainer = nullptr;
    std::vector<RewardView*> mRewardViews;
    Utilities::JustButton* mBtnClaim = nullptr;
    Utilities::JustButton* mBtnNothanks = nullptr;
    Utilities::JustButton* mBtnWatch = nullptr;
    Engine::Skeleton* mBtnClaimXnAnimation = nullptr;
    Engine::Object* mEffectGroup = nullptr;
    Engine::Object* mFxMilestoneHeroUnlocked = nullptr;
    Engine::Object* mFxRewardChestIdle = nullptr;
    Engine::Object* mFxRewardChestOpen = nullptr;
    RewardReveal* mRewardHub = nullptr;

    RewardInfo mReward;
    bool isDailyReward = false;
    PayOnce<> mVideoReward;
    float mTimeHide = 1; // before the player may decline
    float mCountTimeHide = 0;
    bool isShowBtn = false;
};

} // namespace Pellbolt::UI
