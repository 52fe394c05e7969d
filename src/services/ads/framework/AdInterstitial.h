/*
 * Joins the offer budget of RatioAdObject to a handler for full-screen ads; loading and showing
 * come from the base classes, and the constructor only starts them.
 */
#pragma once

#include "services/ads/framework/HandledAd.h"
#include "services/ads/framework/RatioAdObject.h"

namespace Lumafen {

// A full-screen ad that pays nothing.
class AdInterstitial final : public HandledAd<RatioAdObject, AdHandler<AdInterstitial>> {
public:
    AdInterstitial(int networkId, std::string adId, std::unique_ptr<AdHandler<AdInterstitial>> handler)
        : HandledAd(networkId) {
        Start(*this, std::move(adId), std::move(handler));
    }
};

using AdInterstitialHandler = AdHandler<AdInterstitial>;

} // namespace Lumafen
