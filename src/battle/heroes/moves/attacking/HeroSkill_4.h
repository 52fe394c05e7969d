#pragma once

#include "battle/heroes/moves/HeroSkill.h"

namespace Engine {
class Skeleton;
}

class ParticleMan;

// The witch turns her target into a pig, which hits feebly and takes more damage.
class HeroSkill_4 : public HeroSkill {
public:
    static HeroSkill_4& Build(Engine::Object& object);

    void Skill() override;
    void SkillEnd() override;

private:
    Engine::Routine IERemoveSkill(Engine::Handle<EnemyControl> pig);

    ParticleMan* mFX = nullptr;
    ParticleMan* mSmallFX = nullptr;
    Engine::Skeleton* mModelFx = nullptr;
};
