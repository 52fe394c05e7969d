#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

class ParticleMan;

// A blow that lands at once, with particles on the target.
class EnemyCloseAttackGun : public EnemyAttack {
public:
    void Init(EnemyControl& enemy) override;
    void Attack(int animIndex) override;
    void OffAttack() override;

    std::vector<ParticleMan*> mFXsPool;
};
