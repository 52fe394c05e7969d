#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "toolkit/effects/CustomFX.h"

namespace Utilities {

// An effect made of particle emitters.
class CFX_Particle : public CustomFX {
public:
    using Emitters = std::vector<Engine::Handle<Engine::ParticleEmitter>>;
    using Destination = Engine::Handle<Engine::Object>;

    CFX_Particle() = default;
    // Takes every emitter in and beneath the object, and lives as long as the longest of them.
    explicit CFX_Particle(Engine::Object& pContainer);
    CFX_Particle(Engine::Object& pContainer, Emitters systems, float lifeTime);

    void Initialize() final;
    void Play(bool autoDeactive) override;
    void Stop() override;
    void Clear() override;

    // Those that still exist.
    std::vector<Engine::ParticleEmitter*> GetParticleSystems() const;

    // The colours that new particles get: one, a random one between two, or one of a gradient.
    void SetColor(Engine::Color color, bool overrideAlpha = false);
    void SetColors(Engine::Color first, Engine::Color second, bool overrideAlpha = false);
    void SetGradient(const Engine::Gradient& gradient);
    void SetGradient(const Engine::Gradient& colors, const Engine::Curve& alphas);

    // ---- The live particles of the controllable emitter

    std::span<Engine::Particle> GetEmits() const;
    std::vector<Engine::Vec2> GetEmitsPosition() const;
    // These fly them to an object on game time, where they vanish: evenly, speeding up, or one after another.
    Engine::Routine IE_MoveEmits(Destination destination, float duration, float delay = 0);
    Engine::Routine IE_MoveEmitsEase(Destination destination, float duration, float delay = 0);
    Engine::Routine IE_MoveEmitsSeparately(Destination destination, float duration, float delay = 0);
    void MoveEmit(Destination destination, float duration, int index);
    void StopMovement();

    Engine::Action onFinishedMovement;
    Engine::Action onFinishedMovementSeparately;
    Engine::Handle<Engine::ParticleEmitter> mControllableParticle; // the first when unset

private:
    Engine::Routine IE_MoveTogether(Destination destination, float duration, float delay, Engine::Ease ease);
    void Carry(std::size_t index, Engine::Vec2 from, Destination destination, float share);

    Emitters mParticleSystems;
};

} // namespace Utilities
