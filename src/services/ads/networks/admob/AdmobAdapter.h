/*
 * Gives the ad framework its AdMob handlers by ad format. The AdMob banner and interstitial keep a
 * reference to their adapter and ask it for a request at each load, so it must outlive them.
 */
#pragma once

#include "services/ads/framework/AdProvider.h"
#include "services/sdk/SdkAd.h"

namespace Pellbolt {

// Starts AdMob, and makes the handlers of its units.
class AdmobAdapter {
public:
    explicit AdmobAdapter(const std::string& appId);
    static AdmobAdapter& getInstance(const std::string& appId);

    std::unique_ptr<Lumafen::AdBannerHandler> getBanner() const;
    std::unique_ptr<Lumafen::AdInterstitialHandler> getInterstitial() const;
    std::unique_ptr<Lumafen::AdRewardVideoHandler> getRewardVideo() const;
    AdRequest getAdRequest() const { return {mTestDevices}; }

private:
    std::vector<std::string> mTestDevices;
};

} // namespace Pellbolt
