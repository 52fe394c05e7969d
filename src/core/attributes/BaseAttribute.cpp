/*
 * Works out a stat's value at a given level.
 */
#include "core/attributes/BaseAttribute.h"

#include <algorithm>

namespace Lumafen {

float BaseAttribute::GetValue(int level) const {
    if (level < mUnlock)
        return 0;
    // Growth starts after the unlocking level: unlock 5, increase 2 and level 8 add 6. Unlock 0
    // counts from level 1, as unlock 1 does.
    const float increase = mIncrease * static_cast<float>(level - std::max(mUnlock, 1));
    return mValue + (mMax > 0 ? std::min(increase, mMax) : increase);
}

} // namespace Lumafen
