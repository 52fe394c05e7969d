#pragma once

#include "battle/heroes/projectiles/HeroProjectile.h"

// A shot at the enemies. It homes in, harder the longer it flies.
class HeroBullet : public HeroProjectile {
protected:
    virtual bool HasArrived(float nearest) const { return nearest <= HIT_DISTANCE || Position().x > mTarget.x; }

private:
    void OnEnabled() override { mTimeCount = 0; }
    void OnUpdate() override;

    float mTimeCount = 0;
};
