#pragma once

#include "battle/heroes/moves/support/BuffSkill.h"

class ParticleMan;

// The lion raises his banner, and the team hits harder.
class HeroSkill_8 : public BuffSkill {
public:
    static HeroSkill_8& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;

private:
    bool DimsBackgroundOnly() const override { return true; }

    std::vector<ParticleMan*> mFXsPool;
};
