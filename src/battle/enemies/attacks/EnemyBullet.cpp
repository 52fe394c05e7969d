/*
 * Flies a pooled shot towards a fixed point and runs an action when it arrives. Init has to come
 * before each showing, since the action is used up by the hit.
 */
#include "battle/enemies/attacks/EnemyBullet.h"

#include "battle/GameplayConfig.h"
#include "battle/effects/ParticleMan.h"
#include "engine/math/Angle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <utility>

using namespace Engine;

namespace {

constexpr float HIT_RADIUS = 0.7f;
// The longer a shot has flown, the more sharply it turns.
constexpr float TURN_SHARE = 0.25f;
constexpr float TURN_GROWTH = 1.25f;

} // namespace

void EnemyBullet::Init(Vec3 target, Action hitAction) {
    mTarget = target;
    mHitAction = std::move(hitAction);
}

void EnemyBullet::Init(Vec3 target, Action hitAction, float speed) {
    Init(target, std::move(hitAction));
    mSpeed = speed;
}

void EnemyBullet::OnEnabled() {
    // The turn depends on this time, so a reused bullet must start from zero.
    mTimeCount = 0;
    if (mFX_Arrow)
        mFX_Arrow->Play();
}

void EnemyBullet::OnUpdate() {
    const float heading = Owner().WorldRotation();
    const Vec3 position = Position() + WithZ(Towards(heading)) * (mSpeed * Time::RealDelta());
    SetPosition(position);

    // Brings the difference into -180 to 180, so the shot turns the short way: from 170 to -170 is
    // -340, which becomes 20.
    const float turn = std::remainder(GameplayConfig::GetZangleFromTwoPosition(position, mTarget) - heading, 360.0f);
    // At speed 10 the exponent is 0.125: no turn at time 0, and a quarter of what remains per
    // update after one second.
    Owner().SetWorldRotation(heading + turn * Clamp01(std::pow(mTimeCount, TURN_GROWTH / mSpeed) * TURN_SHARE));
    mTimeCount += Time::RealDelta();

    // Passing the target on the left counts as arriving, so a miss still ends the flight.
    if (Distance(position, mTarget) < HIT_RADIUS || position.x < mTarget.x) {
        if (const Action hit = std::exchange(mHitAction, {}))
            hit();
        SetActive(false);
    }
}
