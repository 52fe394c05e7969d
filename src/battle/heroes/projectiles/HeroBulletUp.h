#pragma once

#include "battle/heroes/projectiles/HeroProjectile.h"

// A mortar shell: it rises out of sight and comes straight down on its target.
class HeroBulletUp : public HeroProjectile {
public:
    using HeroProjectile::Init;
    // Only this form sends a used shell upwards again.
    void Init(Engine::Vec3 target, Engine::Action hitAction, float speed) override;

private:
    void OnUpdate() override;

    bool inUp = true;
};
