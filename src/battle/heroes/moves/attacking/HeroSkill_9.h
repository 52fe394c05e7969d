#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class ParticleMan;

// The frost mage calls a blizzard, which hurts every enemy and slows those that survive.
class HeroSkill_9 : public HeroSkill {
public:
    static HeroSkill_9& Build(Engine::Object& object);

    void Skill() override;
    void SkillEnd() override;
    void OffSkill() override;

private:
    bool DimsBackgroundOnly() const override { return true; }
    void Slow(EnemyControl& enemy);
    Engine::Routine IERemoveSlow(Engine::Handle<EnemyControl> enemy, ParticleMan* marker);

    ParticleMan* mFX = nullptr;
    std::vector<ParticleMan*> mFXTargetsPool;
    std::vector<ParticleMan*> mFXsPool;
};
