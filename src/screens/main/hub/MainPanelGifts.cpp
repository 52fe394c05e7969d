/*
 * Opens the screens for daily, timed, ranking and other gifts. Most are pushed and then given
 * their contents through Init or SetRewards, while the daily reward is only pushed.
 */
#include "screens/main/daily/DailyReward.h"
#include "screens/main/gifts/ChickenRewardPopup.h"
#include "screens/main/gifts/EconomyPanel.h"
#include "screens/main/gifts/RankingRewardPopup.h"
#include "screens/main/gifts/ShowRewardPopup.h"
#include "screens/main/gifts/TimeRewardPopup.h"
#include "screens/main/hub/MainPanel.h"

namespace Pellbolt::UI {

void MainPanel::ShowDailyRewardPanel() {
    // Nothing is handed over, so the screen has to find its own contents. The one pushed is
    // mDailyReward; mDailyRewardPanel is a separate screen.
    PushPanelToTop(mDailyReward);
}

void MainPanel::ShowChickenRewardPopup(const RewardInfo& reward) {
    PushPanelToTop(mChickenRewardPopup);
    mChickenRewardPopup->Init(reward);
}

void MainPanel::ShowTimeRewardPopup() {
    PushPanelToTop(mTimeRewardPopup);
    mTimeRewardPopup->Init();
}

void MainPanel::ShowEconomyPanel(const Lumafen::BigNumberAlpha& cash) {
    PushPanelToTop(mEconomyPanel);
    mEconomyPanel->Init(cash);
}

void MainPanel::ShowRankingRewardsPopup(const RewardInfo& reward, const std::string& header,
                                        const std::string& message) {
    PushPanelToTop(mRankingRewardPopup);
    mRankingRewardPopup->SetRewards(reward, header, message);
}

void MainPanel::ShowRewardPopup(const RewardInfo& reward) {
    PushPanelToTop(mShowRewardPopup);
    mShowRewardPopup->Init(reward);
}

} // namespace Pellbolt::UI
