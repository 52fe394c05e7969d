#pragma once

#include <span>

// Where the enemies of a wave stand. The close-combat ones come first in a wave, and mostly get the front.
namespace Formations {

// The column of the first row point, that of the third, or that of the boss.
enum class Column { Front, Back, Boss };

struct Place {
    // In place of a row: the boss's own spot.
    static constexpr int BOSS_SPOT = -1;

    Column column;
    int row;
    float nudge = 0; // upwards
};

// Draws one of the layouts for a wave of that many enemies, by enemy index. Empty for a wave that has none.
std::span<const Place> Draw(int closeCombat, int size);

} // namespace Formations
