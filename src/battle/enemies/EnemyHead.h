#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Skeleton;
}

class ParticleMan;

// The helmet that flies off an enemy and bounces away, trailing stars.
class EnemyHead : public Engine::Component {
public:
    static EnemyHead& Build(Engine::Object& object);

    void Init(const std::string& skinName);
    void Play();

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void HandleAnimationStateEvent(const std::string& event);

    Engine::Skeleton* mModel = nullptr;
    ParticleMan* mBloodHead = nullptr;
    Engine::Vec3 mSpeed;
};
