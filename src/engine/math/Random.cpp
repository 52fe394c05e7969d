/*
 * Steps one 64-bit state and mixes its bits into random numbers; the other draws are built on Next
 * and so move the same sequence on.
 */
#include "engine/math/Random.h"

#include "engine/base/Shared.h"

namespace Engine {

Random& Random::Default() {
    return Shared<Random>();
}

std::uint64_t Random::Next() {
    std::uint64_t mixed = mState += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f) * RADIANS_PER_DEGREE;
    // The root spreads points evenly over the area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the circle.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

} // namespace Engine
