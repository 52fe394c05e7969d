#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

class EnemyBullet;
class ParticleMan;

// A shot, whose blow lands when it arrives.
class EnemyRangeAttack : public EnemyAttack {
public:
    void Init(EnemyControl& enemy) override;
    void Attack(int pAnimIndex) override;
    void OffAttack() override;

    // It follows the muzzle of the figure; its rotation is the direction that shots set out in.
    Engine::Object* mBulletSpawnPosition = nullptr;
    std::vector<EnemyBullet*> mEnemyBulletsPool;
    // What a hit shows. Either may be empty.
    std::vector<ParticleMan*> mFXsPool;
    std::vector<Engine::Skeleton*> mModelsPool;

private:
    void Shoot();
    void Hit();

    int animIndex = 0;
};
