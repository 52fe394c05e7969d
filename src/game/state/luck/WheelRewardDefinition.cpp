/*
 * Maps a wheel record to its JSON fields and grants its reward, or one picked beforehand, through
 * LogicAPI.
 */
#include "game/state/luck/WheelRewardDefinition.h"

#include "engine/json/JsonFields.h"
#include "game/state/GameData.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void WheelRewardDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("rewardType", rewardType)("rewardId", rewardId)("rewardValue", rewardValue)("ratio", ratio);
}

RewardInfo WheelRewardDefinition::ClaimReward(const std::optional<RewardInfo>& prePickedReward) const {
    // Comes before the grant, so the backup wait is called while the player's state is still
    // without this reward.
    GameData::Instance()->WaitForAutoBackup(true);
    return LogicAPI::ClaimReward(prePickedReward.value_or(GetReward()));
}

} // namespace Pellbolt
