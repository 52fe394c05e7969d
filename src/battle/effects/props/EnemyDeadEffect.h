#pragma once

#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

// Makes a beaten figure blink.
class EnemyDeadEffect : public Engine::Component {
public:
    explicit EnemyDeadEffect(Engine::Skeleton& model) : mModel(&model) {}

private:
    static constexpr float BLINK_SECONDS = 0.1f;
    static constexpr float SHOWN_ALPHA = 0.85f;

    void OnFixedStep() override {
        delta -= Engine::Time::Delta();
        // Five steps add up to a hair less than a blink.
        if (delta < Engine::Time::FIXED_STEP / 2) {
            delta = BLINK_SECONDS;
            down = !down;
        }
        mModel->color.a = down ? 0 : SHOWN_ALPHA;
    }

    Engine::Skeleton* mModel;
    float delta = 0;
    bool down = false;
};
