#pragma once

#include "toolkit/align/LineAlignment.h"

namespace Utilities {

// Aligns children in a row.
class HorizontalAlignment : public LineAlignment {
public:
    float maxContainerWidth = 0; // above 0, a row that is longer shrinks `cellDistance` for good
    HorizontalType horizontalType = HorizontalType::LEFT;
    float cellDistance = 0;
    float yOffset = 0; // from child to child

protected:
    Places PlacesFor(int count) override {
        const float span = std::abs(cellDistance * static_cast<float>(count));
        if (maxContainerWidth > 0 && span > maxContainerWidth)
            cellDistance = cellDistance * maxContainerWidth / span;
        return Line(count, static_cast<Origin>(horizontalType), {cellDistance, 0}, {0, yOffset});
    }
};

} // namespace Utilities
