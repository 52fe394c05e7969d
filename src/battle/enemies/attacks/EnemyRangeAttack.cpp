/*
 * Fires a homing bullet and puts off the blow until it lands. Attack aims a pooled bullet from the
 * muzzle bone, and the bullet calls back Hit, which plays the effects and strikes whoever is the
 * target by then. While InPig holds, the blow lands at once with no bullet.
 */
#include "battle/enemies/attacks/EnemyRangeAttack.h"

#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/attacks/EnemyBullet.h"
#include "battle/heroes/HeroControl.h"
#include "core/math/MathUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Utilities::ComponentExtension;
using namespace Lumafen;

namespace {

// Behind the hero's head, since a shot hits a little before it gets there, and in front of every fighter.
constexpr Vec3 AIM{-0.5f, 1.5f, -100};
constexpr Vec3 MODEL_LIFT{0, 0.6f, 0};

} // namespace

void EnemyRangeAttack::Init(EnemyControl& enemy) {
    EnemyAttack::Init(enemy);
    // Done here and not in OffAttack, which frees the effects but leaves shots in flight alone.
    Free(mEnemyBulletsPool);
    OffAttack();
}

void EnemyRangeAttack::Attack(int pAnimIndex) {
    // Kept for Hit, which runs later and passes it on.
    animIndex = pAnimIndex;
    if (!mEnemyControl->Target())
        return;
    if (mEnemyControl->InPig())
        EnemyAttack::Attack(animIndex);
    else
        Shoot();
}

void EnemyRangeAttack::Shoot() {
    const Vec3 target = mEnemyControl->Target()->Position() + AIM +
                        Vec3{MathUtils::random(-0.1f, 0.3f), MathUtils::random(-0.3f, 0.3f), 0};
    mBulletSpawnPosition->SetPosition(mEnemyControl->Model().BonePosition("muzzle"));

    EnemyBullet& bullet = Obtain(mEnemyBulletsPool, Owner());
    // Starting at the target's depth leaves no gap in z, which would otherwise count towards the
    // distance to the target.
    bullet.SetPosition(WithZ(mBulletSpawnPosition->Position().XY(), target.z));
    bullet.Owner().SetWorldRotation(mBulletSpawnPosition->WorldRotation());
    // The action holds a pointer to this attack, which therefore has to outlive the flight.
    bullet.Init(target, [this] { Hit(); });
    // Comes last, because showing the bullet starts its trail and its flight.
    bullet.SetActive(true);
}

void EnemyRangeAttack::Hit() {
    // The target may have gone during the flight; the shot then ends with no effect, sound or
    // damage.
    if (!mEnemyControl->Target())
        return;
    if (!mFXsPool.empty())
        Obtain(mFXsPool, Owner()).PlayAt(TargetSpot());
    if (!mModelsPool.empty()) {
        Skeleton& model = Obtain(mModelsPool, Owner());
        model.SetPosition(TargetSpot() + MODEL_LIFT);
        Replay(model);
    }
    EnemyAttack::Attack(animIndex);
}

void EnemyRangeAttack::OffAttack() {
    Free(mFXsPool);
    Free(mModelsPool);
}
