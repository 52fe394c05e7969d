#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

// A blow whose effect starts with the wind-up.
class EnemyCloseAttackStart : public EnemyAttack {
public:
    void OnAttack() override;
    void OffAttack() override;

    Engine::Skeleton* mEffect = nullptr; // may stay null
};
