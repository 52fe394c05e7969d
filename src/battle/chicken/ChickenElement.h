#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Skeleton;
}

// A chicken that walks in, leaves a BoxChicken behind and walks back.
class ChickenElement : public Engine::Component {
public:
    static ChickenElement& Build(Engine::Object& object);

    // Sets off to the right.
    void SetInfo(float xStart, float xEnd);

    float speedMove = 3;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnAnimationEvent(const std::string& event);
    void Walk(bool back);

    Engine::Skeleton* mSkeletonAnimation = nullptr;
    float mXStart = 0;
    float mXEnd = 0;
    bool isMoveBack = false;
    bool isActiveMove = false;
};
