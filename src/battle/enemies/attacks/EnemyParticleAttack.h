#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

class ParticleMan;

// A blow that throws up particles by the enemy and shakes the camera.
class EnemyParticleAttack : public EnemyAttack {
public:
    void Attack(int animIndex) override;
    void OffAttack() override;

    ParticleMan* mEffect = nullptr; // may stay null
};
