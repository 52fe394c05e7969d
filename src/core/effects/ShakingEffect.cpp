/*
 * Moves an object around a remembered rest position by random offsets that fade out linearly. A
 * call to shake sets strength and time, and repeated calls to onManagedUpdate play it out. The
 * step that ends a shake also writes the rest position back.
 */
#include "core/effects/ShakingEffect.h"

#include "core/math/MathUtils.h"
#include "engine/scene/Object.h"

namespace Lumafen {

using namespace Engine;

namespace {

constexpr float UNITS_PER_INTENSITY = 0.1f;

} // namespace

ShakingEffect::ShakingEffect(Object& transform) : mTransform(&transform) {}

void ShakingEffect::shake(float duration, float intensity) {
    if (duration < 0 || !mTransform) {
        Stop();
        return;
    }
    if (mShaking) {
        // The remaining time counts: 0.4 s into a 1 s shake, a new 0.5 s becomes 0.6 s. Strength
        // is compared with the starting one, not the faded one.
        duration = std::max(duration, mDuration - mCurrentDuration);
        intensity = std::max(intensity, mIntensity0);
    } else {
        // Taken only when no shake is running, or a jolted position would become the rest
        // position.
        mPos = mTransform->Position();
        dX = dY = 0;
    }
    mDuration = duration;
    mCurrentDuration = 0;
    mIntensity = mIntensity0 = intensity;
    mShaking = true;
}

void ShakingEffect::onManagedUpdate(float seconds) {
    if (!mShaking || !mTransform) {
        dY = 0;
        return;
    }
    mCurrentDuration += seconds;
    if (mDuration > 0 && mCurrentDuration <= mDuration) {
        // With intensity 2 over 0.5 s, a step of 0.1 s takes off 0.4.
        if (mIntensity > 0)
            mIntensity -= mIntensity0 * seconds / mDuration;
    } else {
        Stop();
    }

    // Each call draws anew. After Stop it gives 0, so the lines below restore mPos and set the
    // rotation to zero.
    const auto jolt = [this] { return mShaking ? MathUtils::random(-1.0f, 1.0f) * mIntensity : 0; };
    dX = jolt() * UNITS_PER_INTENSITY;
    dY = jolt() * UNITS_PER_INTENSITY;
    mTransform->SetPosition(mPos + Vec3{dX, dY, 0});
    mTransform->SetWorldRotation(jolt());
}

// A shake that is over keeps nothing of itself but where it left the object.
void ShakingEffect::Stop() {
    mShaking = false;
    mDuration = mIntensity = mCurrentDuration = 0;
}

} // namespace Lumafen
