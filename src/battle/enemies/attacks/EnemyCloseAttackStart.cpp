#include "battle/enemies/attacks/EnemyCloseAttackStart.h"

#include "battle/enemies/EnemyControl.h"
#include "engine/skeleton/Skeleton.h"

void EnemyCloseAttackStart::OnAttack() {
    // A chest only goes through the motions.
    if (mEffect && !mEnemyControl->InPig() && !mEnemyControl->IsChest())
        Replay(*mEffect);
}

void EnemyCloseAttackStart::OffAttack() {
    if (mEffect)
        mEffect->SetActive(false);
}
