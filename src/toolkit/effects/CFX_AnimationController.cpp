/*
 * Passes the animator's events and completion on to the callbacks of the latest Play.
 */
#include "toolkit/effects/CFX_AnimationController.h"

using namespace Engine;

namespace Utilities {

void CFX_AnimationController::OnEnabled() {
    if (Skeleton* animator = Effect().animator) {
        animator->onEvent.Add(this, &CFX_AnimationController::OnEvent);
        animator->onComplete.Add(this, &CFX_AnimationController::OnFinished);
    }
}

void CFX_AnimationController::Play(int value, bool autoDeactive, Action start, EventAction event, Action finish) {
    // Stored before the effect starts, so what happens during the start reaches them. An argument
    // left out clears its predecessor.
    mOnStart = std::move(start);
    mOnEvent = std::move(event);
    mOnFinished = std::move(finish);
    Effect().Play(value, autoDeactive);
    OnAnimationStart();
}

} // namespace Utilities
