/*
 * Moves a row of anchored children with one eased tween, and aligns them at the start only if
 * autoWhenStart is set. The tween blends between places gathered beforehand, and onFinish is
 * raised after a wait of tweenTime.
 */
#include "toolkit/align/HorizontalAlignmentUI.h"

#include "engine/tween/Tweens.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

void HorizontalAlignmentUI::OnStart() {
    if (autoWhenStart)
        Align();
}

void HorizontalAlignmentUI::AlignByTweener(Action onFinish) {
    StartRoutine(IE_Tween(std::move(onFinish)));
}

Routine HorizontalAlignmentUI::IE_Tween(Action onFinish) {
    const Places from = Collect();
    const Places to = PlacesFor(static_cast<int>(from.size()));
    const auto blend = [this, from, to](float share) { Blend(from, to, share); };
    // An earlier tween would go on moving the same children.
    mTweener.Kill();
    mTweener = Tweens::Value(*this, 0, 1, tweenTime, blend).SetEase(Ease::InQuint);
    co_await Seconds(tweenTime);
    Raise(onFinish);
}

} // namespace Utilities
