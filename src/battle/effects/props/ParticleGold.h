#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

// A burst of coins that are drawn to the HUD's cash icon once they have flown for a while.
class ParticleGold : public Engine::Component {
public:
    explicit ParticleGold(Engine::ParticleEmitter& coins) : system(&coins) {}

    void Play();

private:
    static constexpr float FLIGHT_SECONDS = 2.13f;

    void OnFixedStep() override;

    Engine::ParticleEmitter* system;
    float delayTime = FLIGHT_SECONDS;
};
