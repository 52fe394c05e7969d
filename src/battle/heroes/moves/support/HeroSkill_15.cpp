/*
 * Throws a healing gift to each living hero. The gift and the healing effect at an index belong to
 * the hero at that place in the battle's list, and Hit uses the same index when the gift arrives.
 */
#include "battle/heroes/moves/support/HeroSkill_15.h"

#include "battle/effects/HealingEffect.h"
#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBulletBuff.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr float NUMBER_DELAY = 0.15f;

HeroSkill_15& HeroSkill_15::Build(Object& object) {
    auto& move = object.Add<HeroSkill_15>();
    for (int i = 0; i < GameplayController::SLOT_COUNT; ++i) {
        move.mHeroSausages.push_back(&HeroProjectile::Spawn<HeroBulletBuff>(object, MoveLooks::Blessing()));
        move.mHealingEffects.push_back(&object.Spawn("Healing", &HealingEffect::Build));
    }
    return move;
}

void HeroSkill_15::Skill() {
    // The dead are skipped inside the loop, not filtered out first, so that the index stays the
    // hero's place. If hero 1 is dead, hero 2 still gets gift 2, with 0.5 added to its speed.
    const std::vector<HeroControl*>& heroes = Battle().GetHeroes();
    for (int i = 0; i < std::ssize(heroes); ++i)
        if (HeroControl* hero = heroes[i]; hero->IsAlive())
            Throw(*mHeroSausages.at(i), *hero, i, [this, hero, i] { Hit(*hero, i); });
}

void HeroSkill_15::Hit(HeroControl& hero, int index) {
    Heal(hero, *mHealingEffects.at(index), NUMBER_DELAY);
}

void HeroSkill_15::OffSkill() {
    HeroSkill::OffSkill();
    Free(mHealingEffects);
}
