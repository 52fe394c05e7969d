/*
 * Carries out the plain blow and lends its steps to the other attacks. Attack plays the sound,
 * rolls for a critical hit and strikes the current target. Derived attacks add their effects
 * around it and leave the damage to it.
 */
#include "battle/enemies/attacks/EnemyAttack.h"

#include "battle/GameplayConfig.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/skeleton/Skeleton.h"
#include "game/content/sound/SoundManager.h"

using namespace Engine;

void EnemyAttack::Attack(int /*animIndex*/) {
    PlaySound();
    const bool isCrit = RollCrit();
    // With no target the sound has still played. LastHitTarget follows only a hit for which BeHit
    // returned true.
    if (HeroControl* target = mEnemyControl->Target(); target && target->BeHit(mEnemyControl->Atk(), isCrit))
        mEnemyControl->LastHitTarget();
}

void EnemyAttack::PlaySound() const {
    if (!mSoundName.empty())
        Pellbolt::SoundManager::Instance().PlaySFX(mSoundName, true);
}

bool EnemyAttack::RollCrit() const {
    // With a Crit of 25, a draw of 24 passes and a draw of 25 does not.
    return GameplayConfig::EasyRandom(100) < mEnemyControl->Crit();
}

Vec3 EnemyAttack::TargetSpot() const {
    return mEnemyControl->Target()->Position() + Vec3{0.1f, 0, -0.4f};
}

void EnemyAttack::Replay(Skeleton& effect) {
    effect.SetActive(true);
    effect.Replay();
}
