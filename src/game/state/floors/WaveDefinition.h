#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// One wave, as it is about to be spawned.
struct WaveDefinition {
    static constexpr int BOSS_WAVE = 1;

    int floor = 0;
    int id = 0;
    std::vector<int> arrIdEnemy; // in spawn order; empty in a boss wave
    int bossType = 0;
    int idBoss = 0; // 0 leaves the choice to the floor

    int CompareTo(const WaveDefinition& other) const { return Compare(id, other.id); }
};

} // namespace Pellbolt
