/*
 * Assembles a hero's object from its figure, tomb, hit-point bar, damage numbers and boost
 * effects, and leaves it inactive. The attack and the skill come from elsewhere: Arm has to supply
 * them before HeroControl::Init, which uses both.
 */
#include "battle/effects/OderLayerZ.h"
#include "battle/effects/ParticleMan.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HeroTutorial.h"
#include "battle/heroes/HpBar.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "battle/heroes/looks/HeroLooks.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;
using HeroEffects::IN_FRONT;

// In front of every row, so that no hat hides it.
constexpr Vec3 HP_BAR_OFFSET{0, 2.35f, -40};

HeroControl& HeroControl::Build(Object& object, std::string_view figure) {
    auto& hero = object.Add<HeroControl>();
    object.Add<OderLayerZ>();
    hero.mTutorial = &object.Add<HeroTutorial>();
    hero.mSoundDieName = "die_hero";
    hero.mModel = &object.AddChild("Model").Add<Skeleton>(figure);
    hero.mTomb = &object.AddChild("Tomb").Add<Skeleton>("tomb");
    // Half a step forward puts the tomb in front of the figure but behind the speed boost and the
    // burst, which use the full step.
    hero.mTomb->Owner().SetOffset(IN_FRONT / 2);
    hero.mHpBar = &HpBar::Build(object.AddChild("HpBar"), HpBar::HERO_COLOR);
    hero.mHpBar->Owner().SetOffset(HP_BAR_OFFSET);
    // The pool starts with one number, and ShowDamage obtains its numbers from it.
    hero.mTextDamEffectsPool = {&object.Spawn("Damage", &TextDamEffect::Build)};

    hero.mBoostAtkSpeedEffect = &HeroEffects::SpawnAura(object, "SpeedBoost", HeroLooks::SpeedBoost());
    hero.mBoostAtkSpeedEffect->Owner().SetOffset(IN_FRONT);
    hero.mBoostDmgEffect = &HeroEffects::SpawnAura(object, "DamageBoost", HeroLooks::DamageBoost());
    hero.mTombExplodeEffect = &HeroEffects::SpawnBurst(object, "Revive", HeroLooks::Revive());
    object.SetActive(false);
    return hero;
}

// Keeps plain pointers, so both must live as long as the hero uses them.
void HeroControl::Arm(HeroAttack& attack, HeroSkill& skill) {
    mAttack = &attack;
    mSkill = &skill;
}
