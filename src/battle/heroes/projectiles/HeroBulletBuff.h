#pragma once

#include "battle/heroes/projectiles/HeroBullet.h"

// Carries a heal to an ally, who may stand on any side.
class HeroBulletBuff : public HeroBullet {
private:
    static constexpr float CATCH_DISTANCE = 0.2f;

    bool HasArrived(float nearest) const override { return nearest <= CATCH_DISTANCE; }
};
