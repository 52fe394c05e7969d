#pragma once

#include "battle/heroes/moves/support/BuffSkill.h"

class ParticleMan;

// The bard plays a riff that speeds up the team, and makes his own chords hit harder.
class HeroSkill_1 : public BuffSkill {
public:
    static HeroSkill_1& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;

private:
    bool DimsBackgroundOnly() const override { return true; }

    std::vector<ParticleMan*> mFXsPool;
};
