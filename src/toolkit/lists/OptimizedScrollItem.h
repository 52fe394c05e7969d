#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// The base of a row in a recycling list, which shows one entry after another.
class OptimizedScrollItem : public Engine::Component {
public:
    // -1 before the first entry.
    int Index() const { return mIndex; }
    int CompareTo(const OptimizedScrollItem& other) const { return (mIndex > other.mIndex) - (mIndex < other.mIndex); }

    // An override may skip its work when the index is the same and there is no force.
    virtual void UpdateContent(int index, bool /*force*/) { mIndex = index; }

protected:
    int mIndex = -1;
};

} // namespace Utilities
