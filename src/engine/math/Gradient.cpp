/*
 * Blends a gradient's colour, alpha included, in a straight line between the two keys around a
 * time.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Vec.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return WHITE;
    // The next key is strictly later than the time, so the span divided by below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().color : keys.back().color;
    const Key& previous = *(next - 1);
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

} // namespace Engine
