#include "battle/effects/props/BodyPart.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace {

constexpr float GRAVITY = 9.81f;
constexpr float LIFT = 1.4f;
constexpr float TORQUE = 1;

} // namespace

Routine BodyPart::IEFling() {
    co_await Seconds(delay);
    // The x axis carries the scale, so a mirrored piece flies the other way.
    const Affine axes = Owner().LocalToWorld();
    const Vec2 force = (axes.yAxis.Normalized() * LIFT - axes.xAxis) * thrust;
    // The push lasts one step.
    rb2D = {true, force * Time::FIXED_STEP, TORQUE * Time::FIXED_STEP / RADIANS_PER_DEGREE};
}

void BodyPart::OnFixedStep() {
    if (!rb2D.simulated)
        return;
    rb2D.velocity.y -= GRAVITY * Time::Delta();
    SetPosition(Position() + WithZ(rb2D.velocity * Time::Delta()));
    Owner().SetRotation(Owner().Rotation() + rb2D.spin * Time::Delta());
}
