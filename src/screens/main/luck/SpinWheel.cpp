/*
 * Moves the rotor through a wind-up towards larger angles, a run towards smaller ones and a
 * braking stretch that ends on the chosen piece. spin() sets the starting state and measures the
 * braking distance; each update then calls WindUp until that is over, and Run from there on. Rest
 * puts the rotor on its exact angle and arms a short countdown, through which the callback comes
 * one update later.
 */
#include "screens/main/luck/SpinWheel.h"

#include "battle/scenery/ZCameraShake.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/constants/SoundIDs.h"

#include <cmath>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr float STEP = 0.016f;
constexpr float FULL_TURN = 360;
constexpr float SECONDS_AT_TOP_SPEED = 1;
constexpr float SPARE_TURNS = 2;
// Above zero, so that the countdown counts as running, yet below STEP, so that a single update
// uses it up.
constexpr float NEXT_FRAME = 0.0001f;
constexpr float SHAKE_SECONDS = 1;
constexpr float SHAKE_PIXELS = 8;

} // namespace

float SpinWheel::getRotation(int idx) const {
    float degrees = mPieceRotation * static_cast<float>(idx);
    // Exactly 360 stays 360, and negative angles pass unchanged. With pieces of 45 degrees, index
    // 9 gives 405 and so 45.
    while (degrees > FULL_TURN)
        degrees -= FULL_TURN;
    return degrees;
}

void SpinWheel::spin(int pIndex, std::function<void(int)> completeCallback) {
    if (std::exchange(mSpinning, true))
        return;
    tStart = Time::RealNow();
    mCompleteCallback = std::move(completeCallback);
    mToIdx = pIndex;
    mDirection = 1;
    mPrepareToStop = false;
    mPosition = getRotation(mCurrentIdx);
    // mCurrentIdx stays one piece ahead during the spin, until Rest or reset() sets it anew.
    mRollBackPosition = getRotation(++mCurrentIdx);
    mRollBackFinished = false;
    mTimeToReceiveReward = NO_REWARD;
    mCoundownToSlow = SECONDS_AT_TOP_SPEED;
    MeasureAcceleration();
    SoundManager::Instance().PlaySFX(SoundIDs::SOUND_UI_SLOT_SPIN, true);
}

// The rotor leaves the wind-up at top speed; the run-up is only worked out, to know where to start braking.
void SpinWheel::MeasureAcceleration() {
    mZeroToMaxDistance = 0;
    mVelocity = ACCEL * STEP;
    // Each step adds 9.6 degrees per second, so the loop ends at 1507.2 after about 1881 degrees.
    // Braking passes through the same speeds in reverse and so covers the same distance.
    while (mVelocity < V_MAX) {
        mZeroToMaxDistance += mVelocity * STEP;
        mVelocity += ACCEL * STEP;
    }
    mMaxVel = mVelocity;
}

void SpinWheel::reset() {
    mSpinning = false;
    mTimeToReceiveReward = NO_REWARD;
    mCurrentIdx = 0;
    if (mRotatorTransform)
        mRotatorTransform->SetRotation(0);
}

void SpinWheel::onRewardReceived() {
    // A copy, since the callback may start the next spin.
    if (const auto callback = mCompleteCallback)
        callback(mToIdx);
}

float SpinWheel::showWinEffect() {
    return mTimeToReceiveReward = NEXT_FRAME;
}

void SpinWheel::OnUpdate() {
    // Run returns false in the frame in which the rotor comes to rest, so the countdown armed
    // there is first touched in the next one.
    if (mSpinning && mRotatorTransform && !(WindUp() && Run()))
        return;
    if (mTimeToReceiveReward <= 0)
        return;
    mTimeToReceiveReward -= STEP;
    if (mTimeToReceiveReward <= 0) {
        // Cleared before the callback, which may call showWinEffect() again; clearing afterwards
        // would cancel that.
        mTimeToReceiveReward = NO_REWARD;
        onRewardReceived();
    }
}

bool SpinWheel::WindUp() {
    if (!mRollBackFinished) {
        mPosition = std::min(mPosition + VEL * STEP, mRollBackPosition);
        mRollBackFinished = mPosition >= mRollBackPosition;
        mRotatorTransform->SetRotation(mPosition);
    }
    return mRollBackFinished;
}

bool SpinWheel::Run() {
    if (shakeController)
        shakeController->SetShakeCamera(SHAKE_SECONDS, SHAKE_PIXELS);
    // Before braking the speed is already at mMaxVel, and the cap holds it there; with mDirection
    // at -1 it falls by 9.6 a frame.
    mVelocity = std::min(mVelocity + mDirection * ACCEL * STEP, mMaxVel);
    if (mVelocity <= 0) {
        Rest();
        return false;
    }
    mPosition -= mVelocity * STEP;
    // The upper bound keeps NOT_COUNTING out, so the countdown does not resume once braking has
    // begun.
    if (mCoundownToSlow > 0 && mCoundownToSlow <= SECONDS_AT_TOP_SPEED) {
        mCoundownToSlow -= STEP;
        if (mCoundownToSlow <= 0)
            FixSlowDownPoint();
    }
    // The point is often behind the rotor already, but at this speed nobody sees it jump back.
    if (mCoundownToSlow <= 0 && mPosition <= mSlowDownPoint) {
        mPosition = mSlowDownPoint;
        mCoundownToSlow = NOT_COUNTING;
        mDirection = -1;
        mPrepareToStop = true;
        mVelocity = mMaxVel;
    }
    mRotatorTransform->SetRotation(mPosition);
    return true;
}

void SpinWheel::FixSlowDownPoint() {
    // At position -1474 with a run-up of 1881 this gives 5 + 1 + 2 = 8 turns. A piece at 90
    // degrees then stops at 90 - 2880 = -2790, and braking starts at -2790 + 1881 = -909.
    const float turns = std::trunc(mZeroToMaxDistance / FULL_TURN) +
                        std::trunc(std::abs(mPosition + mZeroToMaxDistance) / FULL_TURN) + SPARE_TURNS;
    mStopPoint = getRotation(mToIdx) - turns * FULL_TURN;
    mSlowDownPoint = mStopPoint + mZeroToMaxDistance;
}

void SpinWheel::Rest() {
    mSpinning = false;
    mVelocity = 0;
    mCurrentIdx = mToIdx;
    mRotatorTransform->SetRotation(getRotation(mToIdx));
    showWinEffect();
    if (shakeController)
        shakeController->EndShakeCamera();
}

} // namespace Pellbolt::UI
