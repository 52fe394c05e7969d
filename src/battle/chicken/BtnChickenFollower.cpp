/*
 * Moves a HUD button along with the chicken found when the button is enabled, by turning the
 * chicken's world position into an offset on the canvas. Without a chicken the button stays where
 * it last was.
 */
#include "battle/chicken/BtnChickenFollower.h"

#include "battle/chicken/BoxChicken.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace {

constexpr Vec3 BUTTON_OFFSET{0, 0.58f, 0};
constexpr float HAND_REACH = 210;

} // namespace

void BtnChickenFollower::OnCreated() {
    canvas = &Owner().FindAbove<Canvas>()->Owner();
}

void BtnChickenFollower::OnEnabled() {
    target = World::Current().Find<BoxChicken>();
}

Vec2 BtnChickenFollower::WorldToCanvas(Vec3 world) const {
    // The viewport runs from 0 to 1, so half is taken off to count from the middle. On a canvas
    // 720 wide, 0.75 becomes 180, where the hand still shows.
    return (Camera::Main()->WorldToViewport(world) - Vec2{0.5f, 0.5f}) * canvas->Size();
}

void BtnChickenFollower::OnUpdate() {
    if (!target)
        return;
    const Vec2 point = WorldToCanvas(target->Position() + BUTTON_OFFSET);
    Owner().SetOffset(WithZ(point));
    hand.SetActive(std::abs(point.x) < HAND_REACH);
}
