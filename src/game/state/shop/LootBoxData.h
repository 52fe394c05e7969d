#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

namespace Pellbolt {

// A record of "Data/ChestRewards".
struct LootBoxRewardDefinition {
    int id = 0;
    int chestId = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    int chance = 0;

    void Fields(Engine::JsonFields& field);
};

struct LootBoxDefinition {
    int id = 0;
    std::vector<LootBoxRewardDefinition> rewards;

    int CompareTo(const LootBoxDefinition& other) const { return Compare(id, other.id); }
};

// A kind of chest.
class LootBoxData {
public:
    explicit LootBoxData(LootBoxDefinition definition) : mBaseData(std::move(definition)) {}

    const LootBoxDefinition& baseData() const { return mBaseData; }
    // Opens that many, and answers what they granted.
    std::vector<RewardInfo> ClaimRewards(int amount) const;

private:
    LootBoxDefinition mBaseData;
};

} // namespace Pellbolt
