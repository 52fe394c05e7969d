#pragma once

#include "engine/math/Vec.h"

#include <cstdint>

namespace Engine {

// A seeded source of random numbers that gives the same run on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : mState(seed) {}

    // The world's own source. Other sources take their seeds from it, so one seed decides a whole run.
    static Random& Default();

    std::uint64_t Next();
    // From min up to, but without, max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 up to, but without, 1.
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t mState;
};

} // namespace Engine
