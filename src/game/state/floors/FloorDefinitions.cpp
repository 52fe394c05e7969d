/*
 * Binds the floor tables' columns to their records, for reading by ReadTable, and turns a reward
 * row into rewards.
 */
#include "game/state/floors/FloorDefinitions.h"

#include "engine/json/JsonFields.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void WaveConfig::Fields(Engine::JsonFields& field) {
    field("startFloor", startFloor)("waveCount", waveCount)("enemyCountInWave", enemyCountInWave);
}

void FloorStory::Fields(Engine::JsonFields& field) {
    field("Floor", Floor)("races", races)("bg", bg);
}

void FloorRandom::Fields(Engine::JsonFields& field) {
    field("races", races)("bgs", bgs);
}

void FloorRewardDefinition::Fields(Engine::JsonFields& field) {
    field("Floor", Floor)("rewardTypes", rewardTypes)("rewardIds", rewardIds)("rewardValues", rewardValues);
    field("nextFloorReward", nextFloorReward);
}

std::vector<RewardInfo> FloorRewardDefinition::GetRewards() const {
    // The three lists run in parallel: position 0 of each describes the first reward, so an entry
    // added to one belongs in all three.
    return LogicAPI::ZipRewards(rewardTypes, rewardIds, rewardValues);
}

} // namespace Pellbolt
