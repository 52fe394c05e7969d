#pragma once

#include "battle/enemies/attacks/EnemyAttack.h"

// A blow. With an effect it is a heavy one, which shakes the camera.
class EnemyCloseAttack : public EnemyAttack {
public:
    void Attack(int animIndex) override;
    void OffAttack() override;

    Engine::Skeleton* mEffect = nullptr; // may stay null
};
