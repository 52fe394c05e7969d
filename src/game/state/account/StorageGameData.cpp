/*
 * Maps a cloud backup and its counters to JSON keys, and ranks two backups by their counters, not
 * by their dates.
 */
#include "game/state/account/StorageGameData.h"

#include "engine/json/JsonFields.h"

#include <tuple>

namespace Pellbolt {
namespace {

// The most telling counter first. Gold comes and goes, so it tells nothing.
auto Progress(const ComparisonData& data) {
    // A later counter matters only when all earlier ones are equal: 12 stars and 3 missions beat
    // 10 stars and 40 missions. The tuple holds references, so data must outlive it.
    return std::tie(data.totalCollectedStars, data.totalMissionCompleted, data.totalUnlockedNodes, data.playerLevel,
                    data.planeLevel, data.totalOpenedLootBoxs, data.totalPlayTime);
}

} // namespace

void ComparisonData::Fields(Engine::JsonFields& field) {
    field("totalMissionCompleted", totalMissionCompleted)("totalCollectedStars", totalCollectedStars);
    field("totalUnlockedNodes", totalUnlockedNodes)("playerLevel", playerLevel)("planeLevel", planeLevel);
    field("gold", gold)("totalOpenedLootBoxs", totalOpenedLootBoxs)("totalPlayTime", totalPlayTime);
}

void StorageGameData::Fields(Engine::JsonFields& field) {
    field("gameData", gameData)("userId", userId)("userName", userName)("updatedDate", updatedDate);
    field("comparisonData", comparisonData);
}

// Equal progress does not count as newer, so of two equal backups neither replaces the other by
// this test.
bool StorageGameData::IsNewerThan(const StorageGameData* other) const {
    return !other || Progress(comparisonData) > Progress(other->comparisonData);
}

} // namespace Pellbolt
