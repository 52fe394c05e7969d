/*
 * Strikes first, then plays its particles and shakes the camera, even when there was no target to
 * hit.
 */
#include "battle/enemies/attacks/EnemyParticleAttack.h"

#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"

void EnemyParticleAttack::Attack(int animIndex) {
    EnemyAttack::Attack(animIndex);
    if (mEffect) {
        mEffect->SetActive(true);
        mEffect->Play();
        GameplayController::Instance()->ShakeCamera();
    }
}

void EnemyParticleAttack::OffAttack() {
    if (mEffect)
        mEffect->Stop();
}
