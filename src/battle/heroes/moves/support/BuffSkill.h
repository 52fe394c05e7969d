#pragma once

#include "battle/heroes/moves/HeroSkill.h"

// A special move that grants a buff for the move's duration.
class BuffSkill : public HeroSkill {
protected:
    using Removal = void (HeroControl::*)();

    static std::vector<HeroControl*> LivingHeroes();
    // Ends the buff and hides its effect when the time is up, even if the caster has left by then.
    Engine::RoutineHandle StartRemoval(HeroControl& hero, Removal removal, const Engine::Action& hide);

private:
    Engine::Routine IERemoveSkill(HeroControl* hero, Removal removal, Engine::Action hide);
};
