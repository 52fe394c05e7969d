/*
 * Strikes as the plain blow does, then replays the swipe and shakes the camera, unless there is no
 * effect or InPig holds.
 */
#include "battle/enemies/attacks/EnemyCloseAttack.h"

#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "engine/skeleton/Skeleton.h"

void EnemyCloseAttack::Attack(int animIndex) {
    EnemyAttack::Attack(animIndex);
    if (mEffect && !mEnemyControl->InPig()) {
        Replay(*mEffect);
        GameplayController::Instance()->ShakeCamera();
    }
}

void EnemyCloseAttack::OffAttack() {
    if (mEffect)
        mEffect->SetActive(false);
}
