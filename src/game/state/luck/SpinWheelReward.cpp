/*
 * Turns a weighted record into one concrete reward, fills the big chest from such records, and
 * grants what was drawn. Drawing and granting are separate steps: generateReward and DrawBigChest
 * change no player state, and ClaimSpinReward hands the result to LogicAPI.
 */
#include "game/state/luck/SpinWheelReward.h"

#include "core/debug/Debug.h"
#include "core/math/MathUtils.h"
#include "game/state/GameData.h"
#include "game/state/base/Lists.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"
#include "game/state/shop/ShopData.h"

#include <numeric>

namespace Pellbolt {

void SpinWheelReward::Fields(Engine::JsonFields& field) {
    field("RewardType", RewardType)("Chance", Chance)("RewardIds", RewardIds)("RewardQuantity", RewardQuantity);
    field("RewardChance", RewardChance);
}

RewardInfo SpinWheelReward::generateReward() const {
    const int roll = Lumafen::MathUtils::random(0, std::reduce(RewardChance.begin(), RewardChance.end()));
    // With weights 50 and 50, a roll of 49 picks position 0 and a roll of 50 picks position 1.
    // That one position then indexes both the ids and the quantities, so the three arrays must
    // line up.
    const int chosen = LogicAPI::FindByRoll({RewardChance.begin(), RewardChance.end()}, static_cast<float>(roll));
    return {RewardType, ValueNear(RewardIds, chosen), ValueNear(RewardQuantity, chosen)};
}

std::vector<RewardInfo> DrawBigChest(int gold) {
    // Chance is 0 here because generateReward reads RewardChance instead. A single weight of 100
    // makes an entry certain.
    const SpinWheelReward entries[] = {
        {IDs::REWARD_TYPE_CASH_BY_MINUTES, 0, {-1}, {60}, {100}},
        {IDs::REWARD_TYPE_CURRENCY, 0, {IDs::CURRENCY_GOLD}, {gold}, {100}},
        {IDs::REWARD_TYPE_BOOSTERS, 0, {1, 2}, {1, 1}, {50, 50}},
        {IDs::REWARD_TYPE_BOOSTERS, 0, {3, 4}, {1, 1}, {50, 50}},
    };
    std::vector<RewardInfo> rewards;
    for (const SpinWheelReward& entry : entries)
        rewards.push_back(entry.generateReward());
    return rewards;
}

RewardInfo ClaimSpinReward(const RewardInfo& reward) {
    if (reward.Type() != IDs::REWARD_TYPE_BOOSTERS)
        return LogicAPI::ClaimReward(reward);
    const InfoItemShopData* item = GameData::Instance()->ShopGroup().FindDisplayedBooster(reward.Id());
    // Without a matching shop item nothing is granted, and the reward comes back with its value
    // still counting items.
    if (!item)
        return reward;
    const ShopItemDefinition& booster = item->baseData();
    // Two items whose first reward value is 600 become one claim of 1200.
    return LogicAPI::ClaimReward(
        RewardInfo(reward.Type(), booster.FirstRewardId(), reward.Value() * booster.FirstRewardValue()));
}

} // namespace Pellbolt
