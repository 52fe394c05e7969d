#pragma once

#include "battle/heroes/moves/support/HealSkill.h"

// The priestess sends a healing light to every ally.
class HeroSkill_15 : public HealSkill {
public:
    static HeroSkill_15& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;
    void Hit(HeroControl& hero, int index);

private:
    // By place in the list of heroes.
    std::vector<HeroBulletBuff*> mHeroSausages;
    std::vector<HealingEffect*> mHealingEffects;
};
