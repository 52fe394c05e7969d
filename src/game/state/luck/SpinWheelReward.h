#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

namespace Pellbolt {

// A record of "Data/Roulette": one piece of the slot machine, with the rewards it may turn out to be.
struct SpinWheelReward {
    int RewardType = 0;
    int Chance = 0;
    std::vector<int> RewardIds;
    std::vector<int> RewardQuantity;
    std::vector<int> RewardChance;

    void Fields(Engine::JsonFields& field);
    RewardInfo generateReward() const;
};

// One draw from each entry of a big chest: cash, this much gold, and two boosters.
std::vector<RewardInfo> DrawBigChest(int gold);

// Grants a drawn reward. A booster's value counts shop items here, and comes back as seconds.
RewardInfo ClaimSpinReward(const RewardInfo& reward);

} // namespace Pellbolt
