#pragma once

#include "battle/heroes/attacks/HeroAttack.h"
#include "battle/heroes/projectiles/SpawnPoint.h"

class HeroBullet;

// A shot, which hits whoever is the hero's target when it arrives.
class HeroRangeAttack : public HeroAttack {
public:
    void Dress(const AttackLook& look) override;
    void Attack(int pAnimIndex) override;
    void OffAttack() override;
    void Hit() { HeroAttack::Attack(animIndex); }

private:
    SpawnPoint mBulletSpawnPosition;
    std::vector<HeroBullet*> mHeroBulletsPool;
    int animIndex = 0;
};
