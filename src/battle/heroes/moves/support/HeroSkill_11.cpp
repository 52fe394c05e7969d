/*
 * Buffs the caster alone, and does so in SkillStart, which zooms in and calls Play. SkillEnd zooms
 * out again, while the buff and its flames run on until the removal coroutine ends them.
 */
#include "battle/heroes/moves/support/HeroSkill_11.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;

HeroSkill_11& HeroSkill_11::Build(Object& object) {
    auto& move = object.Add<HeroSkill_11>();
    move.mFX = &HeroEffects::SpawnFigure(object, "fx_foxfire", "skillIdle", true);
    return move;
}

void HeroSkill_11::SkillStart() {
    HeroSkill::SkillStart();
    ZoomInOn(mHeroControl->CloseUpPoint());
    Play();
}

void HeroSkill_11::Play() {
    Vibrate(Impact::Medium);
    // The flames go wherever she blinks to.
    mFX->Owner().SetParent(mHeroControl->Model().Owner());
    HeroEffects::Show(*mFX, mHeroControl->Model().Position() + HeroEffects::IN_FRONT);
    // Both SkillEnd and OffSkill set this back to 1, so the flames do not keep the changed pace
    // whichever of them ends the move.
    mFX->timeScale = HeroControl::SLOW_MOTION_CATCH_UP;

    const Action hide = HeroEffects::Hider(*mFX);
    const RoutineHandle removal = StartRemoval(*mHeroControl, &HeroControl::RemoveBuffEvasion, hide);
    // One removal and one hide action serve both values.
    mHeroControl->BuffEvasion(removal, hide, Share(0), Share(1));
    PlaySound();
}

void HeroSkill_11::SkillEnd() {
    HeroSkill::SkillEnd();
    mFX->timeScale = 1;
    ZoomOut();
}

void HeroSkill_11::OffSkill() {
    HeroSkill::OffSkill();
    mFX->SetActive(false);
    mFX->timeScale = 1;
}
