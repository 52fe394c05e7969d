#pragma once

#include "services/ads/framework/HandledAd.h"

namespace Lumafen {

// A page of offers from a network.
class AdOfferWall final : public HandledAd<AdObject, AdHandler<AdOfferWall>> {
public:
    AdOfferWall(int networkId, std::string adId, std::unique_ptr<AdHandler<AdOfferWall>> handler)
        : HandledAd(networkId) {
        Start(*this, std::move(adId), std::move(handler));
    }
};

} // namespace Lumafen
