#pragma once

#include <string_view>

// The bone of a hero's figure at which a shot starts. The bone swings with the weapon, so the heading is given here.
struct SpawnPoint {
    std::string_view bone = "muzzle";
    float rotation = 0;
};
