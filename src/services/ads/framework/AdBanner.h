/*
 * Models one network's banner and the interface of the handler that drives it. The banner
 * remembers its position and passes moving, showing and hiding on to the handler. Without a
 * handler, moving and hiding do nothing, showing returns false and the height is 0.
 */
#pragma once

#include "services/ads/framework/HandledAd.h"

#include <utility>

namespace Lumafen {

// AdBannerHandler needs the name as a template argument before the class is defined.
class AdBanner;

enum class AdBannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, UNDEFINDED };

// Drives one network's banner view.
class AdBannerHandler : public AdHandler<AdBanner> {
public:
    virtual void setPosition(AdBannerPosition position) = 0;
    virtual void hide() = 0;
    // In screen pixels.
    virtual float getHeight() const = 0;
};

// A strip along an edge of the screen.
class AdBanner final : public HandledAd<AdObject, AdBannerHandler> {
public:
    using Position = AdBannerPosition;

    AdBanner(int networkId, std::string adId, std::unique_ptr<AdBannerHandler> handler) : HandledAd(networkId) {
        Start(*this, std::move(adId), std::move(handler));
    }

    bool showBannerAt(Position position) {
        // The exchange stores the new position and yields the old one, so asking for TOP_LEFT
        // twice in a row sends a single setPosition.
        if (std::exchange(CurrentPosition, position) != position)
            Tell(&AdBannerHandler::setPosition, position);
        return processShow();
    }
    void hideBanner() { Tell(&AdBannerHandler::hide); }
    float getBannerHeight() const { return mHandler ? mHandler->getHeight() : 0; }

    // Differs from the real positions, so the first request for one of them counts as a change.
    Position CurrentPosition = Position::UNDEFINDED;
};

} // namespace Lumafen
