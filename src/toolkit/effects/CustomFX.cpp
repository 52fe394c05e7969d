/*
 * Holds what effects share: showing and hiding the container, and a timer that clears, stops and
 * hides the effect.
 */
#include "toolkit/effects/CustomFX.h"

#include "toolkit/extensions/EventExtension.h"
#include "toolkit/scheduler/CoroutineUtil.h"

using namespace Engine;

namespace Utilities {

float CustomFX::GetLifeTime() {
    Initialize();
    return mLifeTime;
}

void CustomFX::Play(bool autoDeactive) {
    if (autoDeactive)
        AutoDeactive();
}

void CustomFX::SetSortingOrder(int order) {
    Initialize();
    for (Drawable* renderer : mRenderers)
        renderer->sortingOrder = order;
}

void CustomFX::SetEnabled(bool value) {
    mEnable = value;
    if (mContainer)
        mContainer->SetActive(value);
}

void CustomFX::AutoDeactive(float customTime) {
    // Drops the earlier timer: a 3 second effect replayed after 2 seconds hides at 5, not at 3.
    mAutoHide.Stop();
    mAutoHide = CoroutineUtil::StartCoroutine(IE_AutoDeactive(customTime == 0 ? mLifeTime : customTime));
}

Routine CustomFX::IE_AutoDeactive(float seconds) {
    co_await Seconds(seconds);
    Clear();
    Stop();
    SetEnabled(false);
    // Comes last, so listeners find the effect already hidden.
    Raise(onHidden);
}

} // namespace Utilities
