/*
 * Opens chests by drawing rows from a reward table and passing the results to LogicAPI in one
 * batch.
 */
#include "game/state/shop/LootBoxData.h"

#include "engine/json/JsonFields.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void LootBoxRewardDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("chestId", chestId)("rewardType", rewardType)("rewardId", rewardId)("rewardValue", rewardValue);
    field("chance", chance);
}

std::vector<RewardInfo> LootBoxData::ClaimRewards(int amount) const {
    std::vector<RewardInfo> rewards;
    // Every draw uses the full table, so a row can repeat. A draw without a row adds nothing.
    for (int i = 0; i < amount; ++i)
        if (const auto* row = LogicAPI::DrawRow(mBaseData.rewards, &LootBoxRewardDefinition::chance))
            rewards.emplace_back(row->rewardType, row->rewardId, row->rewardValue);
    return LogicAPI::ClaimRewards(rewards);
}

} // namespace Pellbolt
