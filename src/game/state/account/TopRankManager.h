#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

#include <limits>

namespace Pellbolt {

// A record of "Data/TopRank": a reward for reaching a rank, or the top so many percent.
struct TopRankMilestone {
    int Rank = 0;
    std::string RankP;
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    int PercentageMilestone = 0;
    Pellbolt::RewardInfo RewardInfo;

    void Fields(Engine::JsonFields& field);
    void parse();
};

// Finds the ranking reward that a player has newly earned.
class TopRankManager {
public:
    TopRankManager();

    const TopRankMilestone* calcReceiveReward(int currentRank, int lastCheckedRank, int rankingPercentage,
                                              int lastCheckedRankingPercentage) const;

private:
    std::vector<TopRankMilestone> topRankMilestones;
    int mMaxRankValue = std::numeric_limits<int>::min();
};

} // namespace Pellbolt
