#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

// A spell that appears on the target.
class EnemyMageAttack : public EnemyAttack {
public:
    void Init(EnemyControl& enemy) override;
    void Attack(int animIndex) override;
    void OffAttack() override;

    std::vector<Engine::Skeleton*> mFXsPool;
};
