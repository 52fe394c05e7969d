/*
 * Creates an emitter's new particles. Emit turns elapsed time into a whole number of births, and
 * Spawn makes them through NewParticle, placing them in the world if the settings ask for it. The
 * clock, the fraction still owed and the burst count last from frame to frame, and mEmitting
 * decides whether OnAnimate calls Emit again.
 */
#include "engine/base/Shared.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr std::size_t MOST_PARTICLES = 1000;

// Apart from the world's source, so that changing an effect never changes how a seeded game runs.
struct ParticleRandom : Random {
    float Pick(Between range) { return Range(range.min, range.max); }
};

// Within a square of side 1.
Vec2 PointIn(EmitterShape shape, ParticleRandom& random) {
    if (shape == EmitterShape::Box)
        return {random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec2 point = random.InsideUnitCircle();
    return (shape == EmitterShape::Ring ? point.Normalized() : point) / 2;
}

// The draws happen in a fixed order, as braces evaluate from left to right; a new draw in the
// middle shifts the numbers of those after it.
Particle NewParticle(const ParticleSettings& settings, ParticleRandom& random) {
    const Vec2 point = PointIn(settings.shape, random);
    // With direction 90 and spread 60, the heading falls between 60 and 120.
    const Vec2 direction =
        settings.radial ? point.Normalized() : Towards(settings.direction + (random.Value() - 0.5f) * settings.spread);
    const float width = random.Pick(settings.size);
    const float proportion = settings.sprite ? settings.sprite->size.y / settings.sprite->size.x : 1;
    return {.position = point * settings.area,
            .velocity = direction * random.Pick(settings.speed),
            .size = {width, settings.height.value_or(width * proportion)},
            .rotation = random.Pick(settings.rotation),
            .spin = random.Pick(settings.spin),
            .color = settings.startColor.Evaluate(random.Value()),
            .lifetime = random.Pick(settings.lifetime)};
}

} // namespace

void ParticleEmitter::Emit(float seconds) {
    const float from = std::max(mTime - settings.delay, 0.0f);
    mTime += seconds;
    const float now = mTime - settings.delay;
    if (now < 0)
        return;

    const bool loops = settings.loop && settings.duration > 0;
    // Counts the loops begun so far: with a duration of 2, now = 2.1 gives 2. A step that crosses
    // several starts still makes one burst.
    const int bursts = loops ? static_cast<int>(now / settings.duration) + 1 : 1;
    // At rate 10, a step of 0.25 earns 2.5: two are born and 0.5 carries over.
    mOwed += settings.rate * ((loops ? now : std::min(now, settings.duration)) - from);
    const auto earned = static_cast<int>(mOwed);
    mOwed -= static_cast<float>(earned);
    Spawn(earned + (bursts > mBursts ? settings.burst : 0));
    mBursts = bursts;
    mEmitting = loops || (settings.rate > 0 && now < settings.duration);

    // An endless effect keeps its clock small, where a float is still exact enough to count frames.
    if (loops && bursts > 1) {
        // With a duration of 2 and no delay, a clock of 2.1 goes back to 0.1. A delay stays in the
        // clock, so it is not waited for again.
        mTime -= settings.duration * static_cast<float>(bursts - 1);
        mBursts = 1;
    }
}

void ParticleEmitter::Spawn(int count) {
    if (count <= 0)
        return;
    const Affine place = settings.worldSpace ? Owner().LocalToWorld() : Affine{};
    // The root of the area factor: a scale of 4 by 1 counts as 2. Move later applies it to
    // gravity.
    mWorldScale = std::sqrt(std::abs(place.Determinant()));
    // Births beyond the cap are dropped, not owed, as Emit has already taken them off.
    for (; count > 0 && mParticles.size() < MOST_PARTICLES; --count) {
        Particle particle = NewParticle(settings, Shared<ParticleRandom>());
        particle.position = place.Point(particle.position);
        particle.velocity = place.Direction(particle.velocity);
        particle.size = particle.size * mWorldScale;
        // Draw divides by the lifetime, so it must be above 0.
        if (particle.lifetime > 0)
            mParticles.push_back(particle);
    }
}

} // namespace Engine
