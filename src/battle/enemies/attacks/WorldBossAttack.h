#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

// The world boss's blow, which hits up to three heroes.
class WorldBossAttack : public EnemyAttack {
public:
    void Attack(int animIndex) override;
};
