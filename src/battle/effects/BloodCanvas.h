#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Skeleton;
struct Sprite;
} // namespace Engine

class HeadEffect;

// A splat that hits the screen itself and slides off it.
class BloodCanvas : public Engine::Component {
public:
    // For a place under a canvas. It is inactive; activate it before showing anything.
    static BloodCanvas& Build(Engine::Object& object);

    void ShowBlood();
    // Throws that picture at a point of the world.
    void ShowHead(Engine::Vec2 pos, const Engine::Sprite* imgHead);

    Engine::Canvas* canvasComponent = nullptr;

private:
    void Play(const char* animation);

    Engine::Skeleton* mSkeletonGraphic = nullptr;
    HeadEffect* mHeadEffect = nullptr;
};
