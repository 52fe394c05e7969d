/*
 * Loads the ranking milestones once and picks the one a player has newly passed. A smaller rank or
 * percentage is better, so a milestone is passed when the player's number falls to its mark or
 * below. Percentages are tried before ranks.
 */
#include "game/state/account/TopRankManager.h"

#include "core/numbers/NumberText.h"
#include "game/state/base/Tables.h"

namespace Pellbolt {

void TopRankMilestone::Fields(Engine::JsonFields& field) {
    field("Rank", Rank)("RankP", RankP)("rewardType", rewardType)("rewardId", rewardId)("rewardValue", rewardValue);
}

// Must run before the record is searched. A RankP that is no number becomes 0, which the search
// skips.
void TopRankMilestone::parse() {
    PercentageMilestone = Lumafen::NumberText::Parse<int>(RankP).value_or(0);
    RewardInfo = {rewardType, rewardId, rewardValue};
}

TopRankManager::TopRankManager() : topRankMilestones(ReadTable<TopRankMilestone>("Data/TopRank")) {
    for (TopRankMilestone& milestone : topRankMilestones) {
        milestone.parse();
        mMaxRankValue = std::max(mMaxRankValue, milestone.Rank);
    }
}

// The result points into the manager's own table, so it must not be used after the manager is
// gone.
const TopRankMilestone* TopRankManager::calcReceiveReward(int currentRank, int lastCheckedRank, int rankingPercentage,
                                                          int lastCheckedRankingPercentage) const {
    // The last milestone of the table that lies between where the player is and where they were last rewarded.
    const auto lastPassed = [this](int TopRankMilestone::*mark, int now, int before) {
        // With marks 100, 50 and 10 in file order, a move from 200 to 30 passes 100 and 50, and 50
        // is returned as the later record. The mark equal to before is left out, so a reward
        // already taken is not found again.
        const TopRankMilestone* passed = nullptr;
        for (const TopRankMilestone& milestone : topRankMilestones)
            if (milestone.*mark > 0 && milestone.*mark >= now && milestone.*mark < before)
                passed = &milestone;
        return passed;
    };
    if (const auto* passed =
            lastPassed(&TopRankMilestone::PercentageMilestone, rankingPercentage, lastCheckedRankingPercentage))
        return passed;
    // A rank beyond the largest mark cannot have passed any, so the search is skipped.
    return currentRank <= mMaxRankValue ? lastPassed(&TopRankMilestone::Rank, currentRank, lastCheckedRank) : nullptr;
}

} // namespace Pellbolt
