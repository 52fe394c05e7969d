#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

// A colour over a span from 0 to 1, given by keys in rising order. It holds its first and last colours beyond them.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(Color only) : keys{{0, only}} {}
    Gradient(Color from, Color to) : keys{{0, from}, {1, to}} {}
    explicit Gradient(std::vector<Key> pKeys) : keys(std::move(pKeys)) {}

    // White for a gradient without keys.
    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

} // namespace Engine
