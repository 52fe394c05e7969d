#pragma once

#include "toolkit/align/LineAlignment.h"

namespace Utilities {

// Aligns children in a column.
class VerticalAlignment : public LineAlignment {
public:
    VerticalType verticalType = VerticalType::TOP;
    float rowDistance = 0; // negative runs downwards
    float xOffset = 0;     // from child to child

protected:
    Places PlacesFor(int count) override {
        return Line(count, static_cast<Origin>(verticalType), {0, rowDistance}, {xOffset, 0});
    }
};

} // namespace Utilities
