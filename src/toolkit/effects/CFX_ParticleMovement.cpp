/*
 * Flies the live particles of the controllable emitter to an object. Tweens run a share from 0 to
 * 1, and Carry turns it into a place between a particle's start and the destination. The first two
 * routines move all particles with one tween, while the separate one launches a tween for each
 * through MoveEmit. Particles are known by index and looked up anew at each step, because the live
 * set can change during a flight.
 */
#include "engine/tween/Tweens.h"
#include "toolkit/effects/CFX_Particle.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

std::span<Particle> CFX_Particle::GetEmits() const {
    return mControllableParticle ? mControllableParticle->Particles() : std::span<Particle>();
}

std::vector<Vec2> CFX_Particle::GetEmitsPosition() const {
    std::vector<Vec2> positions;
    for (const Particle& particle : GetEmits())
        positions.push_back(mControllableParticle->WorldPositionOf(particle));
    return positions;
}

Routine CFX_Particle::IE_MoveEmits(Destination destination, float duration, float delay) {
    return IE_MoveTogether(destination, duration, delay, Ease::Linear);
}

Routine CFX_Particle::IE_MoveEmitsEase(Destination destination, float duration, float delay) {
    return IE_MoveTogether(destination, duration, delay, Ease::InCirc);
}

Routine CFX_Particle::IE_MoveTogether(Destination destination, float duration, float delay, Ease ease) {
    co_await Seconds(delay);
    // The starts are captured after the delay, so the flight begins where the particles are by
    // then.
    const auto carryAll = [this, destination, starts = GetEmitsPosition()](float share) {
        for (std::size_t i = 0; i < starts.size(); ++i)
            Carry(i, starts[i], destination, share);
    };
    const Tween flight = Tweens::Value(*this, 0, 1, duration, carryAll).SetEase(ease);
    while (flight.IsActive())
        co_await NextFrame();
    Raise(onFinishedMovement);
}

Routine CFX_Particle::IE_MoveEmitsSeparately(Destination destination, float duration, float delay) {
    co_await Seconds(delay);
    const auto count = static_cast<int>(GetEmits().size());
    for (int i = 0; i < count; ++i) {
        MoveEmit(destination, duration, i);
        // Launches are spread over one duration, and the last flight is waited out in full. With
        // duration 2 and 4 particles they start at 0, 0.5, 1 and 1.5, and the end is raised at
        // 3.5.
        co_await Seconds(i + 1 < count ? duration / static_cast<float>(count) : duration);
    }
    Raise(onFinishedMovementSeparately);
}

void CFX_Particle::MoveEmit(Destination destination, float duration, int index) {
    if (index < 0 || index >= std::ssize(GetEmits()))
        return;
    const Vec2 from = mControllableParticle->WorldPositionOf(GetEmits()[index]);
    const auto carry = [this, index, from, destination](float share) { Carry(index, from, destination, share); };
    Tweens::Value(*this, 0, 1, duration, carry).SetEase(Ease::InCirc);
}

void CFX_Particle::Carry(std::size_t index, Vec2 from, Destination destination, float share) {
    // If 5 particles set out and 3 are left, indices 3 and 4 are skipped. A destination that is
    // gone leaves the particles where they are.
    if (!destination || index >= GetEmits().size())
        return;
    Particle& particle = GetEmits()[index];
    mControllableParticle->MoveToWorld(particle, Lerp(from, destination->Position().XY(), share));
    if (share >= 1)
        particle.color = CLEAR;
}

void CFX_Particle::StopMovement() {
    for (Particle& particle : GetEmits())
        particle.velocity = {};
}

} // namespace Utilities
