/*
 * Describes the chicken's reward table, whose rows turn into a RewardInfo when they are given out.
 */
#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

namespace Pellbolt {

// A record of "Data/ChickenSystem".
struct ChickenRewardDefinition {
    int id = 0;
    std::string name;
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    int chance = 0;
    bool watchAds = false;

    void Fields(Engine::JsonFields& field);
    RewardInfo GetReward() const { return {rewardType, rewardId, rewardValue}; }
};

struct ChickenDefinition {
    // Row order matters, as the first one is the fixed reward for beginners.
    std::vector<ChickenRewardDefinition> rewards;
};

} // namespace Pellbolt
