/*
 * Reads what the chicken can carry and chooses one reward: a fixed one for beginners, a draw by
 * chance after that.
 */
#include "game/state/luck/ChickenData.h"

#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/player/TutorialsGroup.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void ChickenRewardDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("name", name)("rewardType", rewardType)("rewardId", rewardId)("rewardValue", rewardValue);
    field("chance", chance)("watchAds", watchAds);
}

void ChickenData::Init() {
    mBaseData.rewards = ReadTable<ChickenRewardDefinition>("Data/ChickenSystem");
    if (mBaseData.rewards.empty()) {
        Lumafen::Debug::LogError("The chicken has no rewards, and will carry cash");
        // Keeps the list from being empty, since GetChickenRewards takes its front and hands out a
        // reference.
        mBaseData.rewards.push_back({.rewardType = IDs::REWARD_TYPE_CASH_BY_FLOOR, .rewardValue = 1, .watchAds = true});
    }
}

const ChickenRewardDefinition& ChickenData::GetChickenRewards() const {
    // Both must hold before the draw starts: a first chicken unlocked and its tutorial done.
    if (!UnlockedFirstChicken() || !GameData::Instance()->TutorialsGroup().TutChickenDone())
        return mBaseData.rewards.front();
    return *LogicAPI::DrawRow(mBaseData.rewards, &ChickenRewardDefinition::chance);
}

} // namespace Pellbolt
