#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

// Plays and stops the particles on its object, or else the first ones beneath it.
class ParticleMan : public Engine::Component {
public:
    // Neither disturbs particles that are in that state already.
    void Play();
    void Stop();
    // Shows the effect at that point of the world, and plays it.
    void PlayAt(Engine::Vec3 position);

    Engine::ParticleEmitter& ParticleSystem();

private:
    Engine::ParticleEmitter* mParticleSystem = nullptr;
};
