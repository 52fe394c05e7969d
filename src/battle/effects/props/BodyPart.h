#pragma once

#include "engine/scene/Component.h"

// A piece that is flung back and up after a delay, and tumbles under gravity.
class BodyPart : public Engine::Component {
public:
    float delay = 0;
    float thrust = 150;

private:
    // A free body with a mass and an inertia of 1.
    struct Body {
        bool simulated = false;
        Engine::Vec2 velocity;
        float spin = 0; // degrees a second
    };

    void OnStart() override { StartRoutine(IEFling()); }
    void OnFixedStep() override;
    Engine::Routine IEFling();

    Body rb2D;
};
