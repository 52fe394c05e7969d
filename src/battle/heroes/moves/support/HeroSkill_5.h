#pragma once

#include "battle/heroes/moves/support/HealSkill.h"

// The chef throws a sausage to the ally with the fewest hit points.
class HeroSkill_5 : public HealSkill {
public:
    static HeroSkill_5& Build(Engine::Object& object);

    void Skill() override;
    void Hit(HeroControl& hero);

private:
    HeroBulletBuff* mHeroSausage = nullptr;
    HealingEffect* mHealingEffect = nullptr;
};
