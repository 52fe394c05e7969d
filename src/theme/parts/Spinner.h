#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Pellbolt::Theme {

// Turns its object steadily, also while the game is paused.
class Spinner : public Engine::Component {
public:
    explicit Spinner(float degreesPerSecond) : mDegreesPerSecond(degreesPerSecond) {}

private:
    void OnUpdate() override {
        Owner().SetRotation(std::fmod(Owner().Rotation() + mDegreesPerSecond * Engine::Time::RealDelta(), 360.0f));
    }

    float mDegreesPerSecond;
};

} // namespace Pellbolt::Theme
