#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HeroBullet;
class ParticleMan;

// The cannoneer fires one huge shot, which the camera follows.
class HeroSkill_7 : public HeroSkill {
public:
    static HeroSkill_7& Build(Engine::Object& object);

    void SkillStart() override;
    void Skill() override;
    void SkillEnd() override;
    virtual void OffAttack();
    void Hit();

private:
    Engine::Routine IEZoomInTarget();

    HeroBullet* mHeroBullet = nullptr;
    std::vector<ParticleMan*> mFXsPool;
};
