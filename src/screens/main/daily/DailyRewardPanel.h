#pragma once

#include "engine/tween/Tween.h"
#include "game/state/rewards/RewardInfo.h"
#include "screens/main/hub/PellboltBasePanel.h"

class ItemInfoDailyReward;

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class CurrencyView;
class DailyRewardData;
class DailyRewardGroup;
class RewardViewer;
} // namespace Pellbolt

namespace Pellbolt::UI {

class HeroModel;
class RewardReveal;

// The daily reward as a whole page: today's gift large, a countdown to the next, and a chest for a hero or a hoard.
class DailyRewardPanel : public PellboltBasePanel {
public:
    static DailyRewardPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(Pellbolt::DailyRewardGroup& pDailyRewardGroup);
    Pellbolt::DailyRewardGroup* DailyRewardGroup() const { return mDailyRewardGroup; }
    void RefreshPanel();

    void BtnClaim_OnClick();
    void BtnContinue_Pressed();
    // Shows the last reward once more, out of a box.
    void OnOpenGear();

private:
    void BuildReveal();
    void OnStart() override;
    void OnEnabled() override;
    Engine::Routine IECountTime();

    void HideReveal();
    void StartReveal();
    void OnChestEvent(const std::string& event);
    void OnChestOpened();
    void RevealHero();
    void RevealHoard();
    void OnBoxOpened();

    CurrencyView* mGoldView = nullptr;
    Engine::Object* mRectListContainer = nullptr;
    std::vector<ItemInfoDailyReward*> mListItemInfoReward;
    Engine::Label* mTxtTitle = nullptr;
    Engine::Label* mTxtValue = nullptr;
    Engine::Image* mImgIcon = nullptr;
    Utilities::JustButton* mBtnClaim = nullptr;
    Engine::Label* mTxtBtnClaim = nullptr;
    Engine::Label* mTxtCountTime = nullptr;

    Engine::Object* mRewardHub = nullptr;
    Engine::Image* mRewardBackground = nullptr;
    Engine::Image* mChestRewardBackground = nullptr;
    Engine::Skeleton* mChestAnimation = nullptr;
    Engine::Object* mChestRewardOpenFx = nullptr;
    Engine::Object* mResult = nullptr; // what every opened chest shows
    Engine::Label* mTxtHeader = nullptr;
    Engine::Label* mTxtRewardName = nullptr;
    Engine::Label* mTxtRewardRarity = nullptr;
    Utilities::JustButton* mBtnContinue = nullptr;
    Engine::Object* mFxHeroUnlocked = nullptr; // holds the hero
    HeroModel* mHeroAnimation = nullptr;
    Engine::Object* mChestRewardHub = nullptr;
    std::vector<RewardViewer*> mChestRewardViewGroup;
    Engine::Skeleton* mBoosterAnimation = nullptr;
    Engine::Object* mFxPopupdOpen = nullptr;
    RewardReveal* mBoosterReveal = nullptr;
    Engine::Tween mFade;

    Pellbolt::DailyRewardGroup* mDailyRewardGroup = nullptr;
    const DailyRewardData* mDailyRewardDataSelect = nullptr;
    bool isCanClaim = false;
    RewardInfo reward; // the last one claimed
};

} // namespace Pellbolt::UI
