#pragma once

#include "battle/GameplayConfig.h"

// A random offset within that distance along each axis.
inline Engine::Vec3 Scatter(float radiusX, float radiusY) {
    return {GameplayConfig::EasyRandom(-radiusX, radiusX), GameplayConfig::EasyRandom(-radiusY, radiusY), 0};
}
