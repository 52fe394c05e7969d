#pragma once

#include "battle/heroes/attacks/HeroCloseAttack.h"
#include "battle/heroes/projectiles/SpawnPoint.h"

// A chord: a blow that lands at once, and a wave of sound to go with it.
class HeroGuitarAttack : public HeroCloseAttack {
public:
    void Dress(const AttackLook& look) override;
    void Init(HeroControl& heroControl) override;
    void Attack(int animIndex) override;

private:
    std::vector<SpawnPoint> mGuitarWaveSpawnPositions{SpawnPoint{}}; // by attack animation
    std::vector<ParticleMan*> mGuitarWavePool;
};
