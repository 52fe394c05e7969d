#pragma once

#include "game/state/base/Record.h"
#include "game/state/rewards/RewardInfo.h"

namespace Pellbolt {

// A record of "Data/WaveConfig": the waves of every floor from this one up to the next record's.
struct WaveConfig {
    int startFloor = 0;
    int waveCount = 0;
    std::vector<int> enemyCountInWave; // each wave draws one

    void Fields(Engine::JsonFields& field);
    int CompareTo(const WaveConfig& other) const { return Compare(startFloor, other.startFloor); }
};

// A record of "Data/FloorStoryConfig": the place of every floor from this one up to the next record's.
struct FloorStory {
    int Floor = 0;
    std::vector<int> races;
    int bg = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const FloorStory& other) const { return Compare(Floor, other.Floor); }
};

// A record of "Data/FloorRandomConfig": a place that the floors beyond the story may draw.
struct FloorRandom {
    std::vector<int> races;
    std::vector<int> bgs;

    void Fields(Engine::JsonFields& field);
};

// A record of "Data/FloorReward".
struct FloorRewardDefinition {
    int Floor = 0;
    std::vector<int> rewardTypes;
    std::vector<int> rewardIds;
    std::vector<int> rewardValues;
    int nextFloorReward = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const FloorRewardDefinition& other) const { return Compare(Floor, other.Floor); }
    void SetNextFloorReward(int floor) { nextFloorReward = floor; }
    std::vector<RewardInfo> GetRewards() const;
};

} // namespace Pellbolt
