/*
 * Plays a pooled burst at the target's feet before striking.
 */
#include "battle/enemies/attacks/EnemyCloseAttackGun.h"

#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Utilities::ComponentExtension;

void EnemyCloseAttackGun::Init(EnemyControl& enemy) {
    EnemyAttack::Init(enemy);
    Free(mFXsPool);
}

void EnemyCloseAttackGun::Attack(int animIndex) {
    // TargetSpot reads the target without a check, so it is guarded here and used before the blow
    // can change anything.
    if (!mFXsPool.empty() && mEnemyControl->Target())
        Obtain(mFXsPool, Owner()).PlayAt(TargetSpot());
    EnemyAttack::Attack(animIndex);
}

void EnemyCloseAttackGun::OffAttack() {
    Free(mFXsPool);
}
