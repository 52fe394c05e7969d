/*
 * Carries an emitter's particles from frame to frame. OnAnimate moves the live ones before Emit
 * adds more, so a newborn is not moved in the step that made it. Play, Stop, Clear and IsPlaying
 * go through the owner to the emitters beneath, while enabling and disabling touch this emitter
 * alone.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/graphics/Painter.h"
#include "engine/math/Angle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

float Factor(const Curve& curve, float life) {
    // An empty curve evaluates to 0, which would make particles vanish; as a factor it has to mean
    // no change.
    return curve.keys.empty() ? 1 : curve.Evaluate(life);
}

} // namespace

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Owner().FindAll<ParticleEmitter>(true))
        emitter->Restart();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Owner().FindAll<ParticleEmitter>(true))
        emitter->mEmitting = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Owner().FindAll<ParticleEmitter>(true))
        emitter->mParticles.clear();
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(Owner().FindAll<ParticleEmitter>(true), [](const ParticleEmitter* emitter) {
        return emitter->IsRunning() && (emitter->mEmitting || !emitter->mParticles.empty());
    });
}

void ParticleEmitter::Restart() {
    mEmitting = true;
    mTime = 0;
    mOwed = 0;
    // With no bursts counted, the first Emit past the delay makes one.
    mBursts = 0;
}

void ParticleEmitter::OnEnabled() {
    mOnCanvas = IsOnCanvas();
    if (settings.playOnEnable)
        Restart();
}

void ParticleEmitter::OnDisabled() {
    mEmitting = false;
    mParticles.clear();
}

void ParticleEmitter::OnAnimate() {
    const float seconds = settings.realTime.value_or(mOnCanvas) ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0)
        return;
    if (!mParticles.empty())
        Move(seconds);
    if (mEmitting)
        Emit(seconds);
}

void ParticleEmitter::Move(float seconds) {
    // World-space velocities were scaled at birth, so gravity needs that scale too.
    const float fall = settings.gravity * seconds * (settings.worldSpace ? mWorldScale : 1);
    // With a drag of 1, a second leaves e^-1, about 0.37, of the speed, however many steps it is
    // split into.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.velocity = {particle.velocity.x * kept, particle.velocity.y * kept - fall};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Affine ParticleEmitter::ToWorld() const {
    return settings.worldSpace ? Affine{} : Owner().LocalToWorld();
}

void ParticleEmitter::Draw(Painter& painter) {
    // Copied before the loop, which overwrites painter.toScreen for each particle. World-space
    // particles leave out the object's own mapping, as Spawn has already applied it.
    const Affine toScreen = settings.worldSpace ? painter.View() : painter.toScreen;
    painter.material.additive |= settings.additive;
    for (const Particle& particle : mParticles) {
        // Move removes a particle once this would reach 1.
        const float life = particle.age / particle.lifetime;
        const float heading = settings.alignToVelocity ? Heading(particle.velocity) : 0;
        Color tint = particle.color * settings.colorOverLife.Evaluate(life);
        // With the default curve, life 0.8 is half way between the keys at 0.6 and 1, so alpha is
        // halved.
        tint.a *= Factor(settings.alphaOverLife, life);
        painter.toScreen = toScreen * Affine::Of(particle.position, particle.rotation + heading, {1, 1});
        painter.Draw(settings.sprite, Rect::Around({}, particle.size * Factor(settings.sizeOverLife, life)), tint);
    }
}

} // namespace Engine
