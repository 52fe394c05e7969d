#pragma once

#include "battle/effects/ParticleMan.h"

// A splat of droplets that lands somewhere near where it is shown.
class BloodEffect : public ParticleMan {
public:
    // Both are inactive. Once shown, they hide themselves again.
    static BloodEffect& BuildSmall(Engine::Object& object);
    static BloodEffect& BuildCritical(Engine::Object& object);

    float mRadiusRandomX = 0.5f;
    float mRadiusRandomY = 0.7f;

private:
    void OnEnabled() override;
};
