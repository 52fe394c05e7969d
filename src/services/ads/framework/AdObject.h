#pragma once

#include "services/ads/framework/CircleObject.h"

#include <atomic>

namespace Lumafen {

// One placement of one network. Its two flags may be changed from the threads of that network's SDK.
class AdObject : public CircleObject {
public:
    explicit AdObject(int networkId) : mId(networkId) {}

    int getId() const { return mId; }
    bool isReady() const { return mReady; }
    bool isLoading() const { return mLoading; }
    AdObject& setReady(bool ready);
    AdObject& setLoading(bool loading);

    // Starts a load unless one is under way.
    AdObject& loadAd();
    void onLoadCompleted(bool ready);
    // A unit that is not ready loads instead. One that its network refuses to show becomes idle.
    bool show();

    virtual void processLoadAd() = 0;
    virtual bool processShow() = 0;

private:
    std::atomic<bool> mReady = false;
    std::atomic<bool> mLoading = false;
    int mId;
};

} // namespace Lumafen
