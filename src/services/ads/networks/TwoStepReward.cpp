/*
 * Pairs the earned and closed events of a video, whichever comes first, and reports the reward
 * once both are in.
 */
#include "services/ads/networks/TwoStepReward.h"

namespace Pellbolt {

void TwoStepReward::NoteOpened() {
    const std::scoped_lock lock(mLock);
    rewardVideoCompleted = rewardVideoClosed = false;
}

void TwoStepReward::NoteEarned() {
    // Completes has released the lock by now, so the callback may call back into this object.
    if (Completes(rewardVideoCompleted))
        onRewarded();
}

void TwoStepReward::NoteClosed() {
    if (Completes(rewardVideoClosed))
        onRewarded();
    else
        onInterupt();
}

bool TwoStepReward::Completes(bool& step) {
    const std::scoped_lock lock(mLock);
    // Setting and testing under one lock lets only one of two simultaneous events complete the
    // pair.
    step = true;
    if (!rewardVideoCompleted || !rewardVideoClosed)
        return false;
    rewardVideoCompleted = rewardVideoClosed = false;
    return true;
}

} // namespace Pellbolt
