/*
 * Grants a prize, with cash by floor raised by half and any other type passed on to
 * LogicAPI::ClaimReward.
 */
#include "screens/common/LuckyPrize.h"

#include "game/state/GameState.h"

namespace Pellbolt::UI {
namespace {

constexpr float CASH_BONUS = 1.5f;

} // namespace

BigNumberAlpha LuckyCash(const RewardInfo& reward) {
    // A value of 2 pays three times the win floor.
    return LogicAPI::GetCashWinFloor() * static_cast<float>(reward.Value()) * CASH_BONUS;
}

RewardInfo GrantLuckyPrize(const RewardInfo& reward) {
    if (reward.Type() != IDs::REWARD_TYPE_CASH_BY_FLOOR)
        return LogicAPI::ClaimReward(reward);
    GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, LuckyCash(reward));
    return reward;
}

} // namespace Pellbolt::UI
