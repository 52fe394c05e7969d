/*
 * Moves the object to a new random offset around originalPos on each update, within a radius that
 * shrinks as the time runs out. EndShakeCamera also clears the maxima, so the next shake is
 * accepted even if it is weaker.
 */
#include "battle/scenery/ZCameraShake.h"

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

using namespace Engine;

void ZCameraShake::SetShakeCamera(float duration, float amount) {
    if (amount < SHAKE_MaxAmount)
        return;
    SHAKE_MaxDuration = shakeDuration = duration;
    SHAKE_MaxAmount = shakeAmount = amount;
}

void ZCameraShake::EndShakeCamera() {
    SHAKE_MaxDuration = shakeDuration = 0;
    SHAKE_MaxAmount = shakeAmount = 0;
    Owner().SetLocalPosition(originalPos);
}

void ZCameraShake::OnUpdate() {
    if (shakeDuration <= 0 || (Time::Scale() == 0 && !unscaledDeltaTime)) {
        EndShakeCamera();
        return;
    }
    Owner().SetLocalPosition(originalPos + WithZ(Random::Default().InsideUnitCircle() * shakeAmount));
    shakeDuration -= (unscaledDeltaTime ? Time::RealDelta() : Time::Delta()) * decreaseFactor;
    // The strength falls in step with the time left: 0.2 of 0.4 seconds at a maximum of 0.2 leaves
    // 0.1.
    shakeAmount = SHAKE_MaxAmount * shakeDuration / SHAKE_MaxDuration;
}
