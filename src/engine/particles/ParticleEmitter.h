#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/math/Affine.h"
#include "engine/particles/ParticleSettings.h"

#include <span>

namespace Engine {

// One live particle, in the world or in its emitter's space as the settings say.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 size;
    float rotation = 0;
    float spin = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
};

// Makes, moves and draws particles. Play, Stop, Clear and IsPlaying take in the emitters beneath it, so an effect of
// several layers is handled by its top one. Deactivating it stops and clears it.
class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleSettings pSettings = {}) : settings(std::move(pSettings)) {}

    // Emits from the beginning, starting with this frame's animation; live particles stay.
    void Play();
    // Emits no more; live particles fly on.
    void Stop();
    void Clear();
    // While it has particles alive or still to come.
    bool IsPlaying() const;

    // Valid until the next frame.
    std::span<Particle> Particles() { return mParticles; }
    Vec2 WorldPositionOf(const Particle& particle) const { return ToWorld().Point(particle.position); }
    void MoveToWorld(Particle& particle, Vec2 point) const { particle.position = ToWorld().Inverse().Point(point); }

    void Draw(Painter& painter) override;

    ParticleSettings settings;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnAnimate() override;

    void Restart();
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Affine ToWorld() const;

    std::vector<Particle> mParticles;
    float mTime = 0;       // since Play
    float mOwed = 0;       // the part of a particle that the rate has earned
    float mWorldScale = 1; // of the emitter, when it last made particles in world space
    int mBursts = 0;
    bool mEmitting = false;
    bool mOnCanvas = false;
};

} // namespace Engine
