#include "engine/scene/Time.h"

#include "engine/base/Shared.h"

#include <algorithm>

namespace Engine::Time {

float Delta() {
    return Shared<State>().delta;
}

float RealDelta() {
    return Shared<State>().realDelta;
}

double Now() {
    return Shared<State>().now;
}

double RealNow() {
    return Shared<State>().realNow;
}

std::int64_t Frame() {
    return Shared<State>().frame;
}

float Scale() {
    return Shared<State>().scale;
}

void SetScale(float scale) {
    Shared<State>().scale = std::max(scale, 0.0f);
}

} // namespace Engine::Time
