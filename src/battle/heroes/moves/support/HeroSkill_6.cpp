/*
 * Heals the caster by a share of his full hit points during a close-up. SkillStart zooms in and
 * SkillEnd zooms out, so the two must stay paired.
 */
#include "battle/heroes/moves/support/HeroSkill_6.h"

#include "battle/effects/HealingEffect.h"
#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;

constexpr Vec3 NUMBER_OFFSET{0, 1.2f, -0.4f};
constexpr float NUMBER_DELAY = 0.3f;

HeroSkill_6& HeroSkill_6::Build(Object& object) {
    auto& move = object.Add<HeroSkill_6>();
    move.mHealingEffect = &object.Spawn("Healing", &HealingEffect::Build);
    return move;
}

void HeroSkill_6::SkillStart() {
    HeroSkill::SkillStart();
    ZoomInOn(mHeroControl->CloseUpPoint());
    PlaySound();
}

void HeroSkill_6::Skill() {
    // AddHp takes the share itself, while the number shown is in hit points: a share of 0.3 with a
    // maximum of 200 shows 60.
    mHeroControl->AddHp(Share(0));
    HeroEffects::ShowAmount(*mHealingEffect, Position() + NUMBER_OFFSET, mHeroControl->MaxHp() * Share(0),
                            NUMBER_DELAY);
    Vibrate(Impact::Medium);
}

void HeroSkill_6::SkillEnd() {
    HeroSkill::SkillEnd();
    ZoomOut();
}
