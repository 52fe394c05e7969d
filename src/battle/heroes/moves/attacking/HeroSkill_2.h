#pragma once

#include "battle/heroes/moves/HeroSkill.h"

// The knight blinks to his target and strikes it three times.
class HeroSkill_2 : public HeroSkill {
public:
    static HeroSkill_2& Build(Engine::Object& object);

    void SkillStart() override;
    void Skill() override;
    void SkillEnd() override;

private:
    static constexpr float SKILL_ACTION_COUNT = 3;

    int count = 0; // blows so far
};
