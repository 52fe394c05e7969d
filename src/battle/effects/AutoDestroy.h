#pragma once

#include "engine/scene/Component.h"

// Hides its object after a delay. Nothing is destroyed, so that a pool can use the object again.
class AutoDestroy : public Engine::Component {
public:
    explicit AutoDestroy(float pDelayTime = 5, bool pUscaledTime = false)
        : delayTime(pDelayTime), uscaledTime(pUscaledTime) {}

    float delayTime;
    bool uscaledTime;

private:
    void OnEnabled() override { StartRoutine(IEHide()); }

    Engine::Routine IEHide() {
        co_await (uscaledTime ? Engine::RealSeconds(delayTime) : Engine::Seconds(delayTime));
        SetActive(false);
    }
};
