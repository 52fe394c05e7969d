/*
 * Moves the hero beside his target at the start, splits one blow over several calls of Skill, and
 * puts him and the camera back in SkillEnd.
 */
#include "battle/heroes/moves/attacking/HeroSkill_2.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;

constexpr Vec3 STANCE_OFFSET{-2.6f, -0.1f, 0};

HeroSkill_2& HeroSkill_2::Build(Object& object) {
    return object.Add<HeroSkill_2>();
}

void HeroSkill_2::SkillStart() {
    HeroSkill::SkillStart();
    if (mHeroControl->Target())
        mHeroControl->Model().SetPosition(TargetPosition() + STANCE_OFFSET);
    ZoomInOn(mHeroControl->CloseUpPoint());
    count = 0;
    PlaySound();
}

void HeroSkill_2::Skill() {
    // A blow worth 300 lands as 100 per call.
    mIsTargetDead = Strike(mHeroControl->Target(), BlowDamage() / SKILL_ACTION_COUNT);
    if (mIsTargetDead)
        mHeroControl->LastHitTarget();
    Battle().ShakeCamera();
    // Only the first blow vibrates; SkillStart resets the count for the next move.
    if (++count == 1)
        Vibrate(Impact::Heavy);
}

void HeroSkill_2::SkillEnd() {
    HeroSkill::SkillEnd();
    Return();
    ZoomOut();
}
