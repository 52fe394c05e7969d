#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/DailyReward".
struct DailyRewardDefinition {
    int id = 0;
    int idIcon = 0;
    int require = 0; // its place in the cycle, from 0
    int rewardType = 0;
    int rewardId = 0;      // on a hero day the screen writes the cycle's free hero here
    float rewardValue = 0; // on a hero day, that hero's rarity
    int rewardTypeLoop = 0;
    int rewardIdLoop = 0;
    float rewardValueLoop = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const DailyRewardDefinition& other) const { return Compare(id, other.id); }
};

} // namespace Pellbolt
