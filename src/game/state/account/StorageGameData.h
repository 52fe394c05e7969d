#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// The counters by which two saves are compared.
struct ComparisonData {
    int totalMissionCompleted = 0;
    int totalCollectedStars = 0;
    int totalUnlockedNodes = 0;
    int playerLevel = 0;
    int planeLevel = 0;
    int gold = 0;
    int totalOpenedLootBoxs = 0;
    int totalPlayTime = 0;

    void Fields(Engine::JsonFields& field);
};

// A backup in the cloud: the whole save text, and whose it is.
struct StorageGameData {
    std::string gameData;
    std::string userId = "Unknown";
    std::string userName = "Unknown";
    std::string updatedDate; // ISO 8601
    ComparisonData comparisonData;

    void Fields(Engine::JsonFields& field);
    // Any record is newer than none.
    bool IsNewerThan(const StorageGameData* other) const;
};

} // namespace Pellbolt
