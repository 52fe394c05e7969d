/*
 * Fires a shell at each living enemy and settles damage only when that shell lands. Skill takes
 * shells from a pool and gives each a landing callback to Hit, which strikes, shakes the camera
 * and shows a flash.
 */
#include "battle/heroes/moves/attacking/HeroSkill_10.h"

#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBulletUp.h"

using namespace Engine;
using Lumafen::MathUtils::random;
using Utilities::ComponentExtension::Free;
using Utilities::ComponentExtension::Obtain;

namespace {

constexpr Vec3 IMPACT_OFFSET{0, 0, -1};

// Shells for the nearer rows fly faster, so that the salvo rolls over the field.
float ShellSpeed(float depth) {
    // Speed falls by 0.06 per unit of depth: depth 500 gives 20, while 450 gives (9 - 10) * -3 +
    // 20 = 23.
    return (depth / 50 - 10) * -3 + 20;
}

} // namespace

HeroSkill_10& HeroSkill_10::Build(Object& object) {
    auto& move = object.Add<HeroSkill_10>();
    move.mHeroBulletsPool = {&HeroProjectile::Spawn<HeroBulletUp>(object, MoveLooks::Rocket())};
    move.mFXsPool = {&HeroEffects::SpawnFlash(object, "fx_blast", "attackRange", MoveLooks::RocketDebris())};
    return move;
}

void HeroSkill_10::Skill() {
    for (EnemyControl* enemy : LivingEnemies()) {
        const Vec3 aim = enemy->Position() + Vec3{0, 1.4f + random(-0.1f, 0.1f), -0.4f};
        HeroBulletUp& shell = Obtain(mHeroBulletsPool, Owner());
        // The callback keeps a raw pointer and the enemy may be gone before the shell lands, hence
        // Guarded.
        shell.Init(aim, Guarded(enemy, [this, enemy] { Hit(*enemy); }), ShellSpeed(aim.z));
        shell.Launch(PositionOf(mBulletSpawnPosition), mBulletSpawnPosition.rotation);
    }
    PlaySound();
}

void HeroSkill_10::Hit(EnemyControl& enemy) {
    Jolt(Impact::Medium);
    // The target is looked up on landing, so the full blow goes to whoever is the target then, and
    // the others take the splash share.
    mIsTargetDead = Strike(&enemy, &enemy == mHeroControl->Target() ? BlowDamage() : SplashOf(BlowDamage()));
    HeroEffects::Show(mFXsPool, enemy.Position() + IMPACT_OFFSET);
}

void HeroSkill_10::OffSkill() {
    // The base call frees the shells still in flight; the flashes are this move's own to free.
    HeroSkill::OffSkill();
    Free(mFXsPool);
}
