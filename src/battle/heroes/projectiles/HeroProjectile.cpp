/*
 * Carries a projectile through its reusable life: Dress once, then Init, Launch, an Advance each
 * frame and finally Arrive. Init must come before Launch, which takes the depth from the target.
 */
#include "battle/heroes/projectiles/HeroProjectile.h"

#include "battle/heroes/looks/HeroEffects.h"
#include "engine/math/Angle.h"
#include "engine/scene/Time.h"

using namespace Engine;

void HeroProjectile::Dress(const ProjectileLook& look) {
    mSpeed = look.speed;
    HeroEffects::AddLayers(Owner(), look.layers);
    SetActive(false);
}

void HeroProjectile::Init(Vec3 target, Action hitAction) {
    mTarget = target;
    mHitAction = std::move(hitAction);
}

void HeroProjectile::Init(Vec3 target, Action hitAction, float speed) {
    Init(target, std::move(hitAction));
    mSpeed = speed;
}

void HeroProjectile::Launch(Vec2 from, float rotation) {
    // Switching off first lets a shot that is still flying be enabled afresh, which is when
    // HeroBullet resets its flight time.
    SetActive(false);
    SetPosition(WithZ(from, mTarget.z));
    Owner().SetWorldRotation(rotation);
    SetActive(true);
}

float HeroProjectile::Advance() {
    const Vec3 from = Position();
    const Vec3 heading = WithZ(Towards(Owner().WorldRotation()));
    const float length = Time::RealDelta() * mSpeed;
    // With a step of 2 and the target 0.5 straight ahead, the shot ends 1.5 past it but the result
    // is 0.
    SetPosition(from + heading * length);
    // A slow frame may step right over the target.
    return Distance(from + heading * std::clamp(Dot(mTarget - from, heading), 0.0f, length), mTarget);
}

void HeroProjectile::Arrive() {
    SetActive(false);
    // The action is taken out before it runs, so it runs once, and it may call Init on this
    // projectile without its new action being lost.
    if (const Action hit = std::exchange(mHitAction, {}))
        hit();
}
