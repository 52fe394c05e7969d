#pragma once

#include "toolkit/align/VerticalAlignment.h"

namespace Utilities {

// Aligns widgets in a column.
class VerticalAlignmentUI : public VerticalAlignment {
    bool IsAnchored() const override { return true; }
};

} // namespace Utilities
