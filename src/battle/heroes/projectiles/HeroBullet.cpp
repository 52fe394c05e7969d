/*
 * Moves a shot and then turns it towards its target by a share that grows with flight time.
 */
#include "battle/heroes/projectiles/HeroBullet.h"

#include "battle/GameplayConfig.h"
#include "engine/scene/Time.h"

using namespace Engine;

constexpr float HOMING_SHARE = 0.25f;
constexpr float HOMING_GROWTH = 1.25f;

void HeroBullet::OnUpdate() {
    const float nearest = Advance();

    const float heading = Owner().WorldRotation();
    // The remainder picks the shorter way round: from heading 350 to angle 10 the turn is 20, not
    // -340.
    const float turn = std::remainder(GameplayConfig::GetZangleFromTwoPosition(Position(), mTarget) - heading, 360.0f);
    Owner().SetWorldRotation(heading + turn * Clamp01(HOMING_SHARE * std::pow(mTimeCount, HOMING_GROWTH / mSpeed)));
    mTimeCount += Time::RealDelta();

    if (HasArrived(nearest))
        Arrive();
}
