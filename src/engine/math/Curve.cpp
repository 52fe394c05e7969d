/*
 * Looks up a curve's value by easing between the two keys around a time.
 */
#include "engine/math/Curve.h"

#include "engine/math/Vec.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The next key is strictly later than the time, so the last of several keys at one time counts
    // and the span divided by below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return Lerp(last.value, next->value, Engine::Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace Engine
