#pragma once

#include "engine/scene/Component.h"

// Shakes its object by a random offset that dies away.
class ZCameraShake : public Engine::Component {
public:
    // Gives way to a stronger shake that is still running.
    void SetShakeCamera(float duration, float amount);
    void ShakeCameraLarge() { SetShakeCamera(0.5f, 0.3f); }
    void ShakeCameraNormal() { SetShakeCamera(0.4f, 0.2f); }
    void ShakeCameraSmall() { SetShakeCamera(0.3f, 0.1f); }
    void EndShakeCamera();

    float decreaseFactor = 1;
    Engine::Vec3 originalPos; // local
    bool unscaledDeltaTime = false;

private:
    void OnUpdate() override;

    float SHAKE_MaxDuration = 0;
    float SHAKE_MaxAmount = 0;
    float shakeDuration = 0;
    float shakeAmount = 0;
};
