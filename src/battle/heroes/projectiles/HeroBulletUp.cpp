/*
 * Flies a shell up, turns it over above its target and lets it drop until it is near enough to
 * hit.
 */
#include "battle/heroes/projectiles/HeroBulletUp.h"

using namespace Engine;

constexpr float TURNING_HEIGHT = 13.5f;

void HeroBulletUp::Init(Vec3 target, Action hitAction, float speed) {
    HeroProjectile::Init(target, std::move(hitAction), speed);
    inUp = true;
}

void HeroBulletUp::OnUpdate() {
    if (Advance() <= HIT_DISTANCE) {
        Arrive();
    } else if (inUp && Position().y >= TURNING_HEIGHT) {
        Owner().SetWorldRotation(Owner().WorldRotation() + 180);
        SetPosition({mTarget.x, Position().y, mTarget.z});
        // Without this, a shell still above the turning height would flip again on the next frame.
        inUp = false;
    }
}
