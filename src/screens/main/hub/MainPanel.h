#pragma once

#include "screens/main/hub/PellboltBasePanel.h"
#include "screens/main/messages/MessageQueue.h"
#include "screens/main/tooltips/UITooltips.h"

class HeroButton;

namespace Lumafen {
class BigNumberAlpha;
}

namespace Pellbolt {
class GameData;
class HeroData;
class InfoItemShopData;
class RewardInfo;
struct SaveFailedEvent;
struct ShowRewardsEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

class Castle;
class ChickenRewardPopup;
class ChoiceHeroPopup;
class DailyReward;
class DailyRewardPanel;
class DebugPanel;
class EconomyPanel;
class EditTeam;
class EditTeamPanel;
class EvolvePanel;
class FusePanel;
class GameplayPanel;
class HeroPanel;
class LoseWorldBossPopup;
class MysteryPopup;
class OpenChestPanel;
class PopupAskVideo;
class RankingRewardPopup;
class RatePopup;
class RescuePopup;
class RewardHeroPopup;
class RewardsPopup;
class SecondChancePanel;
class SettingPanel;
class Shop;
class ShopPanel;
class ShowRewardPopup;
class SlotMessagePopup;
class SlotPopup;
class SpinningWheel;
class TestEffectPanel;
class TimeRewardPopup;
class UpgradeHero;
class VictoryPopup;
class VictoryWorldBossPopup;
class WorldBossPopup;

// The hub: the stack on which every screen opens, with the HUD at its bottom. A Show operation pushes its screen, which
// wakes at once, and only then hands it its arguments. Each group of them has a source file of its own.
class MainPanel : public PellboltBasePanel {
public:
    // The canvas with every screen on it, all of them hidden.
    static MainPanel& Build(Engine::Object& object);
    // Null outside the main scene.
    static MainPanel* instance();

    // Initialises every screen and opens the HUD.
    void Init() override;
    void Ready() {}
    bool Initialized() const { return mInitialized; }
    bool IsBusy() const;
    bool IsHudOnTop() const;
    static Pellbolt::GameData& GameData();

    // ---- The screens. None is a one-time panel, so each field is the live one.
    UI::GameplayPanel* GameplayPanel() const { return mGameplayPanel; }
    UI::SpinningWheel* SpinningWheel() const { return mSpinningWheel; }
    UI::DebugPanel* DebugPanel() const { return mDebugPanel; }
    UI::SecondChancePanel* SecondChancePanel() const { return mSecondChancePanel; }
    UI::DailyRewardPanel* DailyRewardPanel() const { return mDailyRewardPanel; }
    UI::DailyReward* DailyReward() const { return mDailyReward; }
    UI::EditTeamPanel* EditTeamPanel() const { return mEditTeamPanel; }
    PopupAskVideo* PopupAskVideoBoosterDuration() const { return mPopupAskVideoBoosterDuration; }
    UI::SettingPanel* SettingPanel() const { return mSettingPanel; }
    UI::HeroPanel* HeroPanel() const { return mHeroPanel; }
    UpgradeHero* UpgradePanel() const { return mUpgradePanel; }
    UI::EconomyPanel* EconomyPanel() const { return mEconomyPanel; }
    UI::ShopPanel* ShopPanel() const { return mShopPanel; }
    UI::Shop* Shop() const { return mShop; }
    UI::TestEffectPanel* TestEffectPanel() const { return mTestEffectPanel; }
    UI::FusePanel* FusePanel() const { return mFusePanel; }
    UI::EvolvePanel* EvolvePanel() const { return mEvolvePanel; }
    UI::ChickenRewardPopup* ChickenRewardPopup() const { return mChickenRewardPopup; }
    UI::RewardHeroPopup* RewardHeroPopup() const { return mRewardHeroPopup; }
    UI::UITooltips* UITooltips() const { return mUIWidgets; }

    // ---- The HUD and what lies over every screen
    void ShowGameplayPanel();
    void ShowMessagePopup(std::shared_ptr<MessagesPopup::Message> message);
    void ShowWarningTooltip(Engine::Object& target, const UI::UITooltips::Message& message);
    void ShowAdsLoading();
    void HideAdsLoading();
    void BtnBackLayer_Pressed();

    // ---- The end of a floor
    void ShowVictoryPopup();
    void ShowRewardsPopup(const RewardInfo& reward, const std::string& header, bool isDailyReward);
    void ShowRescuePopup(const RewardInfo& reward);
    void ShowMysteryPopup(const RewardInfo& reward);
    void ShowRewardHeroPopup(const RewardInfo& reward, bool showChest, bool showVictoryPopupAfter);

    // ---- The battle
    void ShowSecondChancePanel(HeroData& heroData);
    void ShowWorldBossPopup();
    void ShowVictoryWorldBossPopup();
    void ShowLoseWorldBossPopup();

    // ---- Video offers
    void ShowPopupAskVideo(int type, const RewardInfo& reward, Engine::Action callBack, Engine::Action callBackExitBox,
                           int gold, const std::string& title, int indexTracking, const std::string& nameTracking);
    void ShowPopupAskRdBooster();
    void ShowPopupAskVideoTimeBoss();
    void ShowPopupAskVideoBooster();

    // ---- Heroes
    void ShowHeroPanel(int heroId);
    void ShowChoiceHeroPopup(HeroData& heroData);
    void ShowEditTeamPanel(HeroButton& heroButton);
    void ShowFusePanel(HeroData& heroData);
    void ShowEvolvePanel(HeroData& heroData);

    // ---- Luck and rewards
    void ShowSpinningWheel();
    void ShowSlotPanel();
    void ShowDailyRewardPanel();
    void ShowChickenRewardPopup(const RewardInfo& reward);
    void ShowTimeRewardPopup();
    void ShowEconomyPanel(const Lumafen::BigNumberAlpha& cash);
    void ShowRankingRewardsPopup(const RewardInfo& reward, const std::string& header, const std::string& message);
    void ShowRewardPopup(const RewardInfo& reward);

    // ---- Castle, shop and settings
    void ShowCastlePanel();
    void ShowShopPanel();
    void ShowOpenChestPanel(int idChest, const std::vector<RewardInfo>& rewards, InfoItemShopData& item);
    void ShowSettingPanel();
    void ShowDebugPanel();
    void ShowTestEffectPanel();
    // Asks for a rating, at most once a run.
    void CheckToShowPopup(int floor);

    // With the hub's own top panel, and with the panel that left. Null for one that is not the game's.
    Engine::Signal<PellboltBasePanel*> onAnyChildShow;
    Engine::Signal<PellboltBasePanel*> onAnyChildHide;
    Engine::Canvas* canvas = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAnyChildShow(PanelController& panel) override;
    void OnAnyChildHide(PanelController& lastTop) override;
    void OnShowRewardsEvent(const ShowRewardsEvent& /*event*/) {}
    // A start that found the save damaged says so, once, in a message box; a save that fails, in a toast.
    void TellAboutTheSave();
    void OnSaveFailed(const SaveFailedEvent& event);
    void PlaceBackLayer();
    Engine::Routine IESendLoadingTime();

    Engine::Button* mBtnBackLayer = nullptr;
    UI::UITooltips* mUIWidgets = nullptr;
    Engine::Object* mAdsLoading = nullptr;
    MessageQueue mMessageQueue;
    bool mInitialized = false;

    UI::GameplayPanel* mGameplayPanel = nullptr;
    MessagesPopup* mMessagePopup = nullptr;
    VictoryPopup* mVictoryPopup = nullptr;
    RewardsPopup* mRewardsPopup = nullptr;
    RescuePopup* mRescuePopup = nullptr;
    MysteryPopup* mMysteryPopup = nullptr;
    UI::RewardHeroPopup* mRewardHeroPopup = nullptr;
    UI::SecondChancePanel* mSecondChancePanel = nullptr;
    WorldBossPopup* mWorldBossPopup = nullptr;
    VictoryWorldBossPopup* mVictoryWorldBossPopup = nullptr;
    LoseWorldBossPopup* mLoseWorldBossPopup = nullptr;
    PopupAskVideo* mPopupAskVideo = nullptr;
    PopupAskVideo* mPopupAskVideoTimeBoss = nullptr;
    PopupAskVideo* mPopupAskVideoBoosterDuration = nullptr;
    UpgradeHero* mUpgradePanel = nullptr;
    ChoiceHeroPopup* mChoiceHeroPopup = nullptr;
    EditTeam* mEditTeam = nullptr;
    UI::EditTeamPanel* mEditTeamPanel = nullptr;
    UI::HeroPanel* mHeroPanel = nullptr;
    UI::FusePanel* mFusePanel = nullptr;
    UI::EvolvePanel* mEvolvePanel = nullptr;
    UI::SpinningWheel* mSpinningWheel = nullptr;
    SlotPopup* mSlotPopup = nullptr;
    SlotMessagePopup* mSlotMessagePopup = nullptr;
    UI::DailyReward* mDailyReward = nullptr;
    UI::DailyRewardPanel* mDailyRewardPanel = nullptr;
    UI::ChickenRewardPopup* mChickenRewardPopup = nullptr;
    TimeRewardPopup* mTimeRewardPopup = nullptr;
    UI::EconomyPanel* mEconomyPanel = nullptr;
    RankingRewardPopup* mRankingRewardPopup = nullptr;
    UI::ShowRewardPopup* mShowRewardPopup = nullptr;
    Castle* mCastle = nullptr;
    UI::Shop* mShop = nullptr;
    UI::ShopPanel* mShopPanel = nullptr;
    OpenChestPanel* mOpenShopPanel = nullptr;
    UI::SettingPanel* mSettingPanel = nullptr;
    UI::DebugPanel* mDebugPanel = nullptr;
    UI::TestEffectPanel* mTestEffectPanel = nullptr;
    RatePopup* mRatePopup = nullptr;
};

} // namespace Pellbolt::UI
