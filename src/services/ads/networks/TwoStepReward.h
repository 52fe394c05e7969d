#pragma once

#include "services/ads/framework/AdRewardVideo.h"

#include <mutex>

namespace Pellbolt {

// The handler of a video that pays once its reward is earned and it has closed, in either order.
class TwoStepReward : public Lumafen::AdRewardVideoHandler {
public:
    virtual void onRewarded() { mManager->onRewarded(); }
    virtual void onInterupt() { mManager->onInterupt(); }

protected:
    void NoteOpened();
    void NoteEarned();
    // Without the reward this is an interruption, though the reward may still follow.
    void NoteClosed();

private:
    // Sets one of the flags. True, with both cleared, when that made the pair.
    bool Completes(bool& step);

    std::mutex mLock;
    bool rewardVideoCompleted = false;
    bool rewardVideoClosed = false;
};

} // namespace Pellbolt
