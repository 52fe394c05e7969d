#pragma once

#include "toolkit/lists/RecyclingList.h"

namespace Utilities {

// A recycling list of one row. It stays empty until it is initialised.
class OptimizedHorizontalScrollView : public RecyclingList {
    Direction Axis() const override { return Direction::Horizontal; }
};

} // namespace Utilities
