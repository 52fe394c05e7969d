#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <limits>

class ZCameraShake;

namespace Pellbolt::UI {

// Turns the slot machine's rotor and stops it on a piece chosen beforehand: a wind-up of one piece backwards, a second
// at top speed, then the brake. Every frame counts as one step, however long it took.
class SpinWheel : public Engine::Component {
public:
    static constexpr float ACCEL = 600;
    static constexpr float V_MAX = 1500;
    static constexpr float VEL = 120; // of the wind-up

    // Ignored while it spins.
    void spin(int pIndex, std::function<void(int)> completeCallback);
    // Back on piece 0, without calling back.
    void reset();
    virtual void onRewardReceived();
    // Has the callback come in the next frame.
    float showWinEffect();

    float getRotation(int idx) const;
    bool isSpinning() const { return mSpinning; }
    bool isStayOnStopAndPrepareToStop() const { return mPrepareToStop && mPosition <= mStopPoint + mPieceRotation / 2; }

    Engine::Object* mRotatorTransform = nullptr;
    float mPieceRotation = 0; // degrees
    ZCameraShake* shakeController = nullptr;
    double tStart = 0; // the real time at which the spin began

private:
    static constexpr float NOT_COUNTING = std::numeric_limits<float>::max();
    static constexpr float NO_REWARD = -1;

    void OnUpdate() override;
    void MeasureAcceleration();
    // True once it is over.
    bool WindUp();
    // False once the rotor is at rest.
    bool Run();
    void FixSlowDownPoint();
    void Rest();

    float mVelocity = 0;
    int mToIdx = 0;
    float mDirection = 1; // of the acceleration
    bool mSpinning = false;
    float mPosition = 0;
    float mMaxVel = 0;
    float mZeroToMaxDistance = 0; // which is also what braking takes
    float mCoundownToSlow = NOT_COUNTING;
    float mSlowDownPoint = 0;
    int mCurrentIdx = 0;
    float mRollBackPosition = 0;
    bool mRollBackFinished = false;
    bool mPrepareToStop = false;
    float mStopPoint = 0;
    float mTimeToReceiveReward = NO_REWARD;
    std::function<void(int)> mCompleteCallback;
};

} // namespace Pellbolt::UI
