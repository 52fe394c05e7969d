/*
 * Carries a hero off in three beats. The start remembers a victim and pins the bone above it, the
 * animation's event empties the victim's slot and calls for another hero there, and the end lets
 * the bone go.
 */
#include "battle/enemies/attacks/EnemySkill.h"

#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "engine/skeleton/Skeleton.h"
#include "game/content/sound/SoundManager.h"

namespace {

constexpr Engine::Vec3 ABOVE_VICTIM{-0.5f, 1.8f, 0};

} // namespace

void EnemySkill::SkillStart() {
    if (HeroControl* victim = mEnemyControl->Target(); victim && victim->IsAlive()) {
        target = victim;
        targetPosition = victim->Position() + ABOVE_VICTIM;
    }
    mEnemyControl->Model().PinBone(boneName, targetPosition);
}

void EnemySkill::Skill() {
    if (!mSoundName.empty())
        Pellbolt::SoundManager::Instance().PlaySFX(mSoundName, true);
    if (!target || !target->IsAlive())
        return;
    // Taking the hero out of the handle means that a second event before the next start finds no
    // victim.
    HeroButton& slot = *std::exchange(target, nullptr)->HeroButton();
    slot.LeaveHero();
    GameplayController::Instance()->SpawnHeroInOrderForWorldBoss(slot);
}

void EnemySkill::SkillEnd() {
    targetPosition = {};
    mEnemyControl->Model().ReleaseBone();
}
