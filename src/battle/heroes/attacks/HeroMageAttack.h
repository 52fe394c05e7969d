#pragma once

#include "battle/heroes/attacks/HeroAttack.h"
#include "battle/heroes/projectiles/SpawnPoint.h"

// A spell: a line of light from the staff to the target, which is hit at once.
class HeroMageAttack : public HeroAttack {
public:
    void Dress(const AttackLook& look) override;
    void Attack(int pAnimIndex) override;
    void OffAttack() override;
    void Hit() { HeroAttack::Attack(animIndex); }

private:
    void DrawLine(Engine::Vec3 from, Engine::Vec3 to);

    SpawnPoint mLineSpawnPosition;
    std::vector<ParticleMan*> mHeroLinesPool;
    int animIndex = 0;
};
