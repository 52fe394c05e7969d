#pragma once

#include "services/ads/framework/HandledAd.h"
#include "services/ads/framework/RatioAdObject.h"
#include "toolkit/extensions/EventExtension.h"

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
    void setRewardCallback(NameCallback callback) { mRewardAdCallback = std::move(callback); }
    void setInteruptCallback(NameCallback callback) { mInteruptCallback = std::move(callback); }
    // For both ways of ending without pay: an interruption, and a show that fails after it was accepted.
    void setUnpaidCallback(NameCallback callback) { mUnpaidCallback = std::move(callback); }

    void onRewarded() const { Utilities::Raise(mRewardAdCallback, mName); }
    void onShowFailed() const { Utilities::Raise(mUnpaidCallback, mName); }
    void onInterupt() const {
        Utilities::Raise(mInteruptCallback, mName);
        Utilities::Raise(mUnpaidCallback, mName);
    }

private:
    std::string mName;
    NameCallback mRewardAdCallback;
    NameCallback mInteruptCallback;
    NameCallback mUnpaidCallback;
};

using AdRewardVideoHandler = AdHandler<AdRewardVideo>;

} // namespace Lumafen
