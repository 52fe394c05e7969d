/*
 * Scales a float to ten-thousandths, splits that into a whole and a remainder, and keeps each in
 * its own masked integer. Reading adds the two in double, so narrowing to float comes last.
 */
#include "core/numbers/ProtectedFloat.h"

#include "core/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace Lumafen {
namespace {

constexpr double FRACTION_SCALE = 10000;
// What the integer part can hold.
constexpr double LARGEST = 9e18;

} // namespace

float ProtectedFloat::getValue() const {
    return static_cast<float>(static_cast<double>(mMainPart.getValue()) +
                              static_cast<double>(mSubPart.getValue()) / FRACTION_SCALE);
}

ProtectedFloat& ProtectedFloat::setValue(float value) {
    // The clamp keeps the whole part within what std::llround can return as a 64-bit integer.
    const double scaled = std::round(std::clamp<double>(value, -LARGEST, LARGEST) * FRACTION_SCALE);
    // std::fmod keeps the sign of its first argument: -1.25 scales to -12500 and splits into -1
    // and -2500.
    const double fraction = std::fmod(scaled, FRACTION_SCALE);
    mMainPart.setValue(std::llround((scaled - fraction) / FRACTION_SCALE));
    mSubPart.setValue(std::llround(fraction));
    return *this;
}

std::string ProtectedFloat::getSaveString() const {
    return mMainPart.getSaveString() + ";" + mSubPart.getSaveString();
}

bool ProtectedFloat::loadFromString(std::string_view text) {
    const std::vector<std::string_view> parts = NumberText::Split(text, ';');
    // Loading into a copy leaves this number whole if the second half fails after the first was
    // read.
    ProtectedFloat read = *this;
    if (parts.size() != 2 || !read.mMainPart.loadFromString(parts[0]) || !read.mSubPart.loadFromString(parts[1]))
        return false;
    *this = read;
    return true;
}

} // namespace Lumafen
