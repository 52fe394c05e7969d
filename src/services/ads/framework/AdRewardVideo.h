#pragma once

#include "services/ads/framework/HandledAd.h"
#include "services/ads/framework/RatioAdObject.h"
#include "toolkit/extensions/EventExtension.h"

#include <mutex>

namespace Lumafen {

// A video that pays for being watched. Its callbacks are given the unit's name, on whichever thread the SDK chooses.
class AdRewardVideo final : public HandledAd<RatioAdObject, AdHandler<AdRewardVideo>> {
public:
    using NameCallback = std::function<void(const std::string&)>;

    AdRewardVideo(int networkId, std::string name, std::string adId, std::unique_ptr<AdHandler<AdRewardVideo>> handler)
        : HandledAd(networkId), mName(std::move(name)) {
        Start(*this, std::move(adId), std::move(handler));
    }

    const std::string& getName() const { return mName; }
    void setRewardCallback(NameCallback callback) { Set(mRewardAdCallback, std::move(callback)); }
    void setInteruptCallback(NameCallback callback) { Set(mInteruptCallback, std::move(callback)); }
    // For both ways of ending without pay: an interruption, and a show that fails after it was accepted.
    void setUnpaidCallback(NameCallback callback) { Set(mUnpaidCallback, std::move(callback)); }

    void onRewarded() const { Call(mRewardAdCallback); }
    void onShowFailed() const { Call(mUnpaidCallback); }
    void onInterupt() const {
        Call(mInteruptCallback);
        Call(mUnpaidCallback);
    }

private:
    // A new offer sets the callbacks while the SDK's thread may still be reporting the last one.
    void Set(NameCallback& slot, NameCallback callback) {
        const std::scoped_lock lock(mCallbackLock);
        slot = std::move(callback);
    }
    void Call(const NameCallback& slot) const {
        std::unique_lock lock(mCallbackLock);
        NameCallback callback = slot;
        lock.unlock();
        Utilities::Raise(std::move(callback), mName);
    }

    mutable std::mutex mCallbackLock;
    std::string mName;
    NameCallback mRewardAdCallback;
    NameCallback mInteruptCallback;
    NameCallback mUnpaidCallback;
};

using AdRewardVideoHandler = AdHandler<AdRewardVideo>;

} // namespace Lumafen
