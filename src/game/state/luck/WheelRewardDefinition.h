/*
 * Holds one fixed reward with its draw weight: ratio decides how often a row is drawn, id decides
 * where it sorts, and ClaimReward grants either this reward or the one passed in.
 */
#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

#include <optional>

namespace Pellbolt {

// A record of "Data/WheelRewards" or "Data/MysteryChestRewards".
struct WheelRewardDefinition {
    int id = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    int ratio = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const WheelRewardDefinition& other) const { return Compare(id, other.id); }
    RewardInfo GetReward() const { return {rewardType, rewardId, rewardValue}; }
    RewardInfo ClaimReward(const std::optional<RewardInfo>& prePickedReward = {}) const;
};

} // namespace Pellbolt
