/*
 * Shows the swipe as the attack animation starts, while the damage waits for the inherited Attack.
 */
#include "battle/enemies/attacks/EnemyCloseAttackStart.h"

#include "battle/enemies/EnemyControl.h"
#include "engine/skeleton/Skeleton.h"

void EnemyCloseAttackStart::OnAttack() {
    if (mEffect && !mEnemyControl->InPig())
        Replay(*mEffect);
}

void EnemyCloseAttackStart::OffAttack() {
    if (mEffect)
        mEffect->SetActive(false);
}
