#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HealingEffect;

// The pirate plunders his target for cash, and a boss for more.
class HeroSkill_12 : public HeroSkill {
public:
    static HeroSkill_12& Build(Engine::Object& object);

    void SkillStart() override;
    void Skill() override;

private:
    HealingEffect* mCashEffect = nullptr;
};
