/*
 * Heals a single ally: Skill finds the living hero with the fewest hit points and throws the one
 * gift, and Hit heals him when it lands.
 */
#include "battle/heroes/moves/support/HeroSkill_5.h"

#include "battle/effects/HealingEffect.h"
#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBulletBuff.h"

#include <algorithm>

using namespace Engine;

constexpr float NUMBER_DELAY = 0.3f;

HeroSkill_5& HeroSkill_5::Build(Object& object) {
    auto& move = object.Add<HeroSkill_5>();
    move.mHeroSausage = &HeroProjectile::Spawn<HeroBulletBuff>(object, MoveLooks::Sausage());
    move.mHealingEffect = &object.Spawn("Healing", &HealingEffect::Build);
    return move;
}

void HeroSkill_5::Skill() {
    // This is a copy, so the sort leaves the battle's own order alone.
    std::vector<HeroControl*> heroes = Battle().GetHeroes();
    // The sort is stable, so of two heroes with equal hit points the earlier in the list is
    // chosen.
    std::ranges::stable_sort(heroes, [](const auto* a, const auto* b) { return b->Hp().GreaterThan(a->Hp()); });
    const auto weakest = std::ranges::find_if(heroes, &HeroControl::IsAlive);
    // With hit points 0 (dead), 40 and 90, the hero with 40 is chosen at place 1. If nobody is
    // alive, nothing is thrown.
    if (weakest != heroes.end())
        Throw(*mHeroSausage, **weakest, static_cast<int>(weakest - heroes.begin()),
              [this, hero = *weakest] { Hit(*hero); });
}

void HeroSkill_5::Hit(HeroControl& hero) {
    Heal(hero, *mHealingEffect, NUMBER_DELAY);
}
