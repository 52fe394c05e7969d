/*
 * Launches a pooled bullet towards a point near the target and leaves the damage to the callback
 * it hands over, which runs the base attack through Hit. Without a target no bullet is taken from
 * the pool.
 */
#include "battle/heroes/attacks/HeroRangeAttack.h"

#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/projectiles/HeroBullet.h"
#include "core/math/MathUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using Lumafen::MathUtils::random;

void HeroRangeAttack::Dress(const AttackLook& look) {
    HeroAttack::Dress(look);
    mBulletSpawnPosition.rotation = look.travel.rotation;
    mHeroBulletsPool = {&HeroProjectile::Spawn<HeroBullet>(Owner(), look.travel)};
}

void HeroRangeAttack::OffAttack() {
    HeroAttack::OffAttack();
    Utilities::ComponentExtension::Free(mHeroBulletsPool);
}

void HeroRangeAttack::Attack(int pAnimIndex) {
    animIndex = pAnimIndex;
    const EnemyControl* target = mHeroControl->Target();
    if (!target)
        return;
    // The spread comes to 0.2 to 0.6 left of the target and 1.2 to 1.8 above it.
    const Vec3 offset{random(-0.1f, 0.3f) - 0.5f, random(-0.3f, 0.3f) + 1.5f, HeroProjectile::DEPTH};
    HeroBullet& bullet = Utilities::ComponentExtension::Obtain(mHeroBulletsPool, Owner());
    // The bullet is given a point worked out now, not the enemy itself.
    bullet.Init(target->Position() + offset, [this] { Hit(); });
    bullet.Launch(mHeroControl->Model().BonePosition(mBulletSpawnPosition.bone).XY(), mBulletSpawnPosition.rotation);
}
