/*
 * Opens the popups that follow a floor. Each is pushed first and filled afterwards with the
 * caller's reward, except the victory popup, whose Init takes nothing.
 */
#include "screens/main/floor_end/MysteryPopup.h"
#include "screens/main/floor_end/RescuePopup.h"
#include "screens/main/floor_end/RewardHeroPopup.h"
#include "screens/main/floor_end/RewardsPopup.h"
#include "screens/main/floor_end/VictoryPopup.h"
#include "screens/main/hub/MainPanel.h"

namespace Pellbolt::UI {

void MainPanel::ShowVictoryPopup() {
    PushPanelToTop(mVictoryPopup);
    mVictoryPopup->Init();
}

void MainPanel::ShowRewardsPopup(const RewardInfo& reward, const std::string& header, bool isDailyReward) {
    PushPanelToTop(mRewardsPopup);
    mRewardsPopup->SetRewards(reward, header, isDailyReward);
}

void MainPanel::ShowRescuePopup(const RewardInfo& reward) {
    PushPanelToTop(mRescuePopup);
    mRescuePopup->Init(reward);
}

void MainPanel::ShowMysteryPopup(const RewardInfo& reward) {
    PushPanelToTop(mMysteryPopup);
    mMysteryPopup->Init(reward);
}

void MainPanel::ShowRewardHeroPopup(const RewardInfo& reward, bool showChest, bool showVictoryPopupAfter) {
    // Set before the push, unlike the other arguments: the popup wakes during the push and can
    // already read the flag there. It belongs to the class, so it is written on each call.
    UI::RewardHeroPopup::showChest() = showChest;
    PushPanelToTop(mRewardHeroPopup);
    mRewardHeroPopup->Init(reward, showVictoryPopupAfter);
}

} // namespace Pellbolt::UI
