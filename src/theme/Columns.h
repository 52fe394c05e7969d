#pragma once

#include "theme/Spot.h"

namespace Pellbolt::Theme {

// One of several equal columns that fill their parent, less a margin at each side.
constexpr Spot Column(int index, int count, float margin) {
    const float left = static_cast<float>(index) / static_cast<float>(count);
    const float right = static_cast<float>(index + 1) / static_cast<float>(count);
    return {{left, 0}, {right, 1}, {}, {-2 * margin, 0}};
}

} // namespace Pellbolt::Theme
