/*
 * Finds the banners of a provider that can be shown and keeps the others hidden.
 * CurrentActiveBanner is the shared mark: setReady and AdProvider set it, and hideUnrelateBanner
 * spares only that banner.
 */
#include "services/ads/framework/AdBannerManager.h"

#include "core/math/MathUtils.h"

#include <algorithm>

namespace Lumafen {

bool AdBannerManager::isAdReady() {
    if (std::ranges::any_of(getAll(), &AdBanner::isReady))
        return true;
    TellAll(&AdBanner::loadAd);
    return false;
}

void AdBannerManager::setReady() {
    // Draws from all banners, ready or not; the check keeps random from being given an empty list.
    if (getTotal() > 0)
        CurrentActiveBanner = MathUtils::random(Collect(false));
}

void AdBannerManager::setEnable(bool enabled) {
    AdObjectManager::setEnable(enabled);
    // Runs on enabling too, so either switch leaves the banners hidden until the next show.
    TellAll(&AdBanner::hideBanner);
}

void AdBannerManager::hideUnrelateBanner() {
    // When the active banner is null nothing matches and all are hidden, which AdProvider::update
    // relies on.
    for (const auto& banner : getAll())
        if (banner.get() != CurrentActiveBanner)
            banner->hideBanner();
}

std::vector<AdBanner*> AdBannerManager::collectShowable() {
    return Collect(isAdReady());
}

std::vector<AdBanner*> AdBannerManager::Collect(bool readyOnly) const {
    std::vector<AdBanner*> banners;
    for (const auto& banner : getAll())
        if (!readyOnly || banner->isReady())
            banners.push_back(banner.get());
    return banners;
}

} // namespace Lumafen
