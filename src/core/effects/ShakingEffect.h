#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vec.h"

namespace Engine {
class Object;
}

namespace Lumafen {

// Jolts and tilts an object less and less, and then puts it back. Its owner steps it every frame.
class ShakingEffect {
public:
    explicit ShakingEffect(Engine::Object& transform);
    static ShakingEffect create(Engine::Object& transform) { return ShakingEffect(transform); }

    // During a shake, the longer time and the higher intensity hold. A negative duration stops it where it is.
    void shake(float duration, float intensity);
    void onManagedUpdate(float seconds);

    // The last frame's offset.
    float dX = 0;
    float dY = 0;

private:
    void Stop();

    Engine::Handle<Engine::Object> mTransform;
    Engine::Vec3 mPos;
    float mDuration = 0;
    float mCurrentDuration = 0;
    float mIntensity = 0;
    float mIntensity0 = 0;
    bool mShaking = false;
};

} // namespace Lumafen
