#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HealingEffect;

// The barbarian roars himself back to health.
class HeroSkill_6 : public HeroSkill {
public:
    static HeroSkill_6& Build(Engine::Object& object);

    void SkillStart() override;
    void Skill() override;
    void SkillEnd() override;

private:
    HealingEffect* mHealingEffect = nullptr;
};
