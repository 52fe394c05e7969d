#pragma once

#include "engine/scene/Component.h"

class ParticleMan;

// A shot that homes in on a point to its left for as long as it is shown, on real time.
class EnemyBullet : public Engine::Component {
public:
    void Init(Engine::Vec3 target, Engine::Action hitAction);
    void Init(Engine::Vec3 target, Engine::Action hitAction, float speed);

    ParticleMan* mFX_Arrow = nullptr; // its trail; may stay null
    float mSpeed = 10;

private:
    void OnEnabled() override;
    void OnUpdate() override;

    Engine::Vec3 mTarget;
    float mTimeCount = 0;
    Engine::Action mHitAction;
};
