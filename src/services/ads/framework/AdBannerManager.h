#pragma once

#include "services/ads/framework/AdBanner.h"
#include "services/ads/framework/AdObjectManager.h"

namespace Lumafen {

// A provider's banners, of which one at most stays visible.
class AdBannerManager : public AdObjectManager<AdBanner> {
public:
    using AdObjectManager::isAdReady;

    // Answers whether or not the manager is enabled.
    bool isAdReady() override;
    // Draws the active banner.
    void setReady() override;
    void setEnable(bool enabled) override;
    void hideUnrelateBanner();

    // The banners that are ready. When none is, all of them, and they start loading.
    std::vector<AdBanner*> collectShowable();

    AdBanner* CurrentActiveBanner = nullptr;

private:
    std::vector<AdBanner*> Collect(bool readyOnly) const;
};

} // namespace Lumafen
