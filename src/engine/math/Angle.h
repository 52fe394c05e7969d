#pragma once

#include "engine/math/Vec.h"

namespace Engine {

// Degrees anticlockwise from the right.
inline float Heading(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE;
}

// The direction of length 1 with that heading.
inline Vec2 Towards(float degrees) {
    return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

} // namespace Engine
