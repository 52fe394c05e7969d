#pragma once

#include "engine/math/Ease.h"

#include <initializer_list>
#include <vector>

namespace Engine {

// A value over time, given by keys in rising order. It holds its first and last values beyond them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine; // of the way into this key
    };

    Curve() = default;
    Curve(std::initializer_list<Key> list) : keys(list) {}

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

} // namespace Engine
