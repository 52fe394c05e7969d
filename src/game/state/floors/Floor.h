#pragma once

#include "game/state/floors/WaveDefinition.h"

#include <map>

namespace Pellbolt {

// A floor whose waves are written out instead of drawn.
struct Floor {
    int id = 0;
    std::map<int, WaveDefinition> waves;
    int wavesCount = 0;
};

} // namespace Pellbolt
