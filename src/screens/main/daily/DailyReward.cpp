#include "screens/main/daily/DailyReward.h"

#include "battle/controller/GameplayController.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/daily/DailySlot.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// How large a flight of coins is, for each unit of the reward.
constexpr int FLIGHT_FACTOR = 100;
constexpr int GOLD_FLIGHT_FACTOR = 10;

DailyRewardGroup& Daily() {
    return GameData::Instance()->DailyRewardGroup();
}

} // namespace

void DailyReward::OnStart() {
    btnClaim->onClick.Add(this, &DailyReward::OnClickClaim);
}

void DailyReward::OnEnabled() {
    Refresh();
}

void DailyReward::Refresh() {
    const bool claimed = Daily().ClaimedDaily();
    btnClaim->SetEnable(!claimed);
    txtClaim->text = claimed ? "CLAIMED" : "CLAIM";

    const int today = Daily().CountClaim() - (claimed ? 1 : 0);
    const std::vector<DailyRewardData*> days = Daily().GetListDailyRewardData();
    for (int index = 0; index < std::min(std::ssize(days), std::ssize(listDaily)); ++index) {
        DailySlot& cell = *listDaily[index];
        cell.Init(*days[index], index + 1);
        if (index < today)
            cell.PassIt();
        if (index == today)
            cell.ToDay();
        if (index == today && claimed)
            cell.GotIt();
    }
}

void DailyReward::OnClickClaim() {
    const std::vector<DailyRewardData*> days = Daily().GetListDailyRewardData();
    const int today = Daily().CountClaim();
    if (Daily().ClaimedDaily() || today >= std::min(std::ssize(days), std::ssize(listDaily)))
        return;
    // For the flight that the claim itself starts.
    DailySlot& cell = *listDaily[today];
    GameplayController::gPos() = GameplayController::cPos() = cell.Position();
    GameplayController::valueGpos() = GameplayController::valueCpos() =
        static_cast<int>(days[today]->baseData().rewardValue) * FLIGHT_FACTOR;

    const std::optional<RewardInfo> reward = Daily().ClaimReward();
    Refresh();
    Bubble(cell.Owner());
    if (reward)
        Celebrate(*reward, cell);
    MainPanel::instance()->GameplayPanel()->CheckDailyRewardPopup();
}

void DailyReward::Celebrate(const RewardInfo& reward, const DailySlot& cell) const {
    if (reward.Type() == IDs::REWARD_TYPE_CASH_BY_FLOOR)
        FlyCash(cell.Position(), (LogicAPI::GetCashWinFloor() * static_cast<float>(reward.Value())).ToInt());
    else if (reward.Type() == IDs::REWARD_TYPE_CURRENCY)
        FlyGold(cell.Position(), reward.Value() * GOLD_FLIGHT_FACTOR);
    else if (reward.IsHero())
        MainPanel::instance()->ShowRewardHeroPopup(reward, &cell == listDaily.back(), false);
}

} // namespace Pellbolt::UI
