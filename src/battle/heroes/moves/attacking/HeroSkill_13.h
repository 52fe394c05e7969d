#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HeroBullet;
class ParticleMan;

// The alchemist lobs a bomb among the enemies, whose poison works in four doses.
class HeroSkill_13 : public HeroSkill {
public:
    static HeroSkill_13& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;
    void Hit();

private:
    Engine::Routine IEPoision();
    bool Poison(EnemyControl* enemy, const BigNumberAlpha& damage);
    void AoeBeFatality(float doses);

    HeroBullet* mHeroBullet = nullptr;
    SpawnPoint mBulletSpawnPosition{.rotation = 75};
    ParticleMan* mBombEffect = nullptr;
    std::vector<ParticleMan*> mPoisionEffectsPool;
    float x = 0; // where the bomb lands
    Engine::RoutineHandle IEPoisionCoroutine;
};
