/*
 * Carries a unit's ready and loading flags through loads and shows: loadAd raises the loading
 * flag, and onLoadCompleted records the outcome and lowers it.
 */
#include "services/ads/framework/AdObject.h"

namespace Lumafen {

AdObject& AdObject::setReady(bool ready) {
    mReady = ready;
    return *this;
}

AdObject& AdObject::setLoading(bool loading) {
    mLoading = loading;
    return *this;
}

AdObject& AdObject::loadAd() {
    // The atomic exchange lets only one of several simultaneous callers start the load.
    if (!mLoading.exchange(true))
        processLoadAd();
    return *this;
}

void AdObject::onLoadCompleted(bool ready) {
    // Readiness goes first, so a thread that sees the load ended also sees its outcome.
    setReady(ready).setLoading(false);
}

bool AdObject::show() {
    if (!mReady) {
        loadAd();
        return false;
    }
    if (processShow())
        return true;
    // Clears readiness, so the next show starts a fresh load.
    onLoadCompleted(false);
    return false;
}

} // namespace Lumafen
