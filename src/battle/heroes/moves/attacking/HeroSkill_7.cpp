/*
 * Fires a single heavy shot whose damage and splash land on impact. SkillStart zooms in on the
 * hero, Skill launches the shot and soon after moves the camera to the target, and SkillEnd zooms
 * out.
 */
#include "battle/heroes/moves/attacking/HeroSkill_7.h"

#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBullet.h"

using namespace Engine;
using Lumafen::MathUtils::random;
using Utilities::ComponentExtension::Free;

constexpr Vec2 BARREL_OFFSET{0.746f, 1.385f};
constexpr Vec3 HIT_OFFSET{-0.1f, 0, -0.4f};
constexpr float ZOOM_DELAY = 0.01f;

HeroSkill_7& HeroSkill_7::Build(Object& object) {
    auto& move = object.Add<HeroSkill_7>();
    move.mHeroBullet = &HeroProjectile::Spawn<HeroBullet>(object, MoveLooks::GreatShot());
    move.mFXsPool = {&HeroEffects::SpawnBurst(object, "Hit", MoveLooks::GreatBlast())};
    return move;
}

void HeroSkill_7::SkillStart() {
    HeroSkill::SkillStart();
    OffAttack();
    ZoomInOn(mHeroControl->CloseUpPoint());
    PlaySound();
}

void HeroSkill_7::Skill() {
    const Vec3 offset{random(-0.1f, 0.3f) - 0.5f, random(-0.3f, 0.3f) + 2, HeroProjectile::DEPTH};
    // The callback holds no enemy, so Hit runs even when the target has gone; LandBlow copes with
    // a missing one.
    mHeroBullet->Init(TargetPosition() + offset, [this] { Hit(); });
    // The muzzle is a fixed offset from the model's position, not a bone, so it does not follow
    // the animation.
    mHeroBullet->Launch(mHeroControl->Model().Position().XY() + BARREL_OFFSET, 0);
    StartRoutine(IEZoomInTarget());
}

Routine HeroSkill_7::IEZoomInTarget() {
    co_await Seconds(ZOOM_DELAY);
    // Nobody would zoom out again after a move that was broken off.
    if (mHeroControl->IsFatality())
        ZoomInOn(TargetPosition());
}

void HeroSkill_7::Hit() {
    Jolt(Impact::Heavy);
    const EnemyControl* target = mHeroControl->Target();
    // Prefers the target the hero has now, since LandBlow strikes that one, and falls back to the
    // place of the one stored at the start.
    HeroEffects::Show(mFXsPool, (target ? target->Position() : TargetPosition()) + HIT_OFFSET);
    LandBlow();
}

void HeroSkill_7::SkillEnd() {
    HeroSkill::SkillEnd();
    ZoomOut();
}

void HeroSkill_7::OffAttack() {
    Free(mFXsPool);
}
