#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

// Hides its object a while after each showing, which returns a pooled effect to its pool.
class AutoHide : public Engine::Component {
public:
    explicit AutoHide(float timeHide = 1, bool unscale = false) : mTimeHide(timeHide), mUnscale(unscale) {}

private:
    void OnEnabled() override { countTimeHide = 0; }

    void OnUpdate() override {
        countTimeHide += mUnscale ? Engine::Time::RealDelta() : Engine::Time::Delta();
        if (countTimeHide > mTimeHide)
            SetActive(false);
    }

    float mTimeHide;
    bool mUnscale;
    float countTimeHide = 0;
};
