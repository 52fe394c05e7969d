/*
 * Picks out the heroes who can take a buff, and times its end with a coroutine that waits for the
 * caster's move duration.
 */
#include "battle/heroes/moves/support/BuffSkill.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;

std::vector<HeroControl*> BuffSkill::LivingHeroes() {
    std::vector<HeroControl*> heroes = Battle().GetHeroes();
    std::erase_if(heroes, [](const HeroControl* hero) { return !hero->IsAlive(); });
    return heroes;
}

RoutineHandle BuffSkill::StartRemoval(HeroControl& hero, Removal removal, const Action& hide) {
    return Utilities::CoroutineUtil::StartCoroutine(IERemoveSkill(&hero, removal, hide));
}

// The action is taken by value, because the coroutine goes on after the caller's own copy is gone.
Routine BuffSkill::IERemoveSkill(HeroControl* hero, Removal removal, Action hide) {
    co_await Seconds(mHeroControl->Fatality().duration);
    hide();
    (hero->*removal)();
}
