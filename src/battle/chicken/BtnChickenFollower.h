#pragma once

#include "engine/scene/Component.h"

class BoxChicken;

// Keeps a button of the HUD, anchored in the middle of the screen, over the chicken that was there when it was shown.
class BtnChickenFollower : public Engine::Component {
public:
    // The hand points at the chicken while it is well within the screen.
    explicit BtnChickenFollower(Engine::Object& pHand) : hand(pHand) {}

    // From the middle of the canvas, in its pixels.
    Engine::Vec2 WorldToCanvas(Engine::Vec3 world) const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

    Engine::Object& hand;
    Engine::Object* canvas = nullptr;
    Engine::Handle<BoxChicken> target;
};
