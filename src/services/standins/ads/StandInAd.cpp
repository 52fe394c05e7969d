/*
 * Plays one ad object's load and show through the script of its face, and reports through the
 * callbacks in `on`. Each step holds a shared pointer, so the object must already be owned by one
 * when Load or Show is called.
 */
#include "services/standins/ads/StandInAd.h"

#include "toolkit/extensions/EventExtension.h"

using namespace Engine;
using Utilities::Raise;

namespace Pellbolt::StandIns {

template <class Callback, class... Args>
Action StandInAd::Calling(Callback AdCallbacks::*callback, Args... args) {
    // The callback is looked up when the step runs, so after a Destroy the step finds it emptied.
    return [self = shared_from_this(), callback, args...] { Raise(self->on.*callback, args...); };
}

void StandInAd::Load(const AdRequest& /*request*/) {
    Script().Answer({[self = shared_from_this()] {
        self->mLoaded = self->Script().HasAds();
        if (self->mLoaded)
            Raise(self->on.loaded);
        else
            Raise(self->on.failed, AdScript::NO_AD);
    }});
}

void StandInAd::Show() {
    if (mKind == Kind::Banner)
        return;
    mLoaded = false;
    const bool audience = mFace == AdFace::Audience;
    AdScript::Show show;
    show.rewarded = mKind == Kind::Video;
    show.opened = Calling(&AdCallbacks::opened);
    // For the Audience face a failed show arrives at the same callback as a failed load.
    show.failed = Calling(audience ? &AdCallbacks::failed : &AdCallbacks::failedToShow, AdScript::SHOW_FAILED);
    show.closed = Calling(&AdCallbacks::closed);
    if (show.rewarded)
        show.earned = Calling(&AdCallbacks::earned);
    if (show.rewarded && audience)
        show.skipped = Calling(&AdCallbacks::rewardFailed);
    Script().Play(std::move(show));
}

} // namespace Pellbolt::StandIns
