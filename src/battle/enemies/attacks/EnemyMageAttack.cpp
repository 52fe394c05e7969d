/*
 * Places a pooled figure on the target, then strikes; while InPig holds, the blow lands without
 * the figure.
 */
#include "battle/enemies/attacks/EnemyMageAttack.h"

#include "battle/enemies/EnemyControl.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Utilities::ComponentExtension;

void EnemyMageAttack::Init(EnemyControl& enemy) {
    EnemyAttack::Init(enemy);
    Free(mFXsPool);
}

void EnemyMageAttack::Attack(int animIndex) {
    if (!mFXsPool.empty() && mEnemyControl->Target() && !mEnemyControl->InPig()) {
        Engine::Skeleton& spell = Obtain(mFXsPool, Owner());
        // Taking the absolute value first keeps a reused figure mirrored: an x of 1 or -1 both end
        // as -1, where a plain negation would flip it every time.
        spell.Owner().SetScale(WithX(spell.Owner().Scale(), -std::abs(spell.Owner().Scale().x)));
        spell.SetPosition(TargetSpot());
        Replay(spell);
    }
    EnemyAttack::Attack(animIndex);
}

void EnemyMageAttack::OffAttack() {
    Free(mFXsPool);
}
