#pragma once

#include "toolkit/lists/RecyclingList.h"

namespace Utilities {

// A recycling list of one line, to the right or downwards.
class OptimizedScrollView : public RecyclingList {
public:
    Direction direction = Direction::Horizontal;

private:
    Direction Axis() const override { return direction; }
};

} // namespace Utilities
