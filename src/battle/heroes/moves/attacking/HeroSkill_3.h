#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HeroBullet;
class ParticleMan;

// The archer looses three homing arrows, which take the living enemies in turn.
class HeroSkill_3 : public HeroSkill {
public:
    static HeroSkill_3& Build(Engine::Object& object);

    void SkillStart() override;
    void Skill() override;
    virtual void OffAttack();
    void Hit(EnemyControl& enemy);

private:
    static constexpr int SKILL_ACTION_COUNT = 3;

    void Shoot(int index, EnemyControl& enemy);

    SpawnPoint mBulletSpawnPosition{.rotation = 62};
    std::vector<HeroBullet*> mHeroBullets;
    std::vector<ParticleMan*> mFXsPool;
};
