#include "toolkit/extensions/SkeletonExtensions.h"

using namespace Engine;

namespace Utilities::SkeletonExtensions {
namespace {

TrackEntry* Listen(TrackEntry& entry, Action onComplete, EventAction onEvent) {
    if (onComplete)
        entry.onComplete.Add(std::move(onComplete));
    if (onEvent)
        entry.onEvent.Add(std::move(onEvent));
    return &entry;
}

} // namespace

TrackEntry* Play(Skeleton& skeleton, std::string_view animation, bool isLoop, Action onComplete, EventAction onEvent) {
    if (skeleton.HasAnimation(animation) && skeleton.AnimationName() == animation)
        return Listen(skeleton.Queue(animation, isLoop), std::move(onComplete), std::move(onEvent));
    return PlayFromStart(skeleton, animation, isLoop, std::move(onComplete), std::move(onEvent));
}

TrackEntry* PlayFromStart(Skeleton& skeleton, std::string_view animation, bool isLoop, Action onComplete,
                          EventAction onEvent) {
    if (!skeleton.HasAnimation(animation))
        return nullptr;
    skeleton.Clear();
    return Listen(skeleton.Play(animation, isLoop), std::move(onComplete), std::move(onEvent));
}

Routine IEPlay(Skeleton& skeleton, std::string animation, bool isLoop, Action onComplete, EventAction onEvent) {
    if (const TrackEntry* entry = Play(skeleton, animation, isLoop, std::move(onComplete), std::move(onEvent)))
        co_await Seconds(entry->Duration());
}

} // namespace Utilities::SkeletonExtensions
