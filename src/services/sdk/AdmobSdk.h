#pragma once

#include "services/sdk/Sdk.h"
#include "services/sdk/SdkAd.h"

namespace Pellbolt {

// What the game needs of AdMob. A rewarded ad serves for one video, and reports `earned` before or after `closed`.
class AdmobSdk : public Sdk<AdmobSdk> {
public:
    static std::unique_ptr<AdmobSdk> Open();

    // Stands for every simulator among a request's test devices.
    static constexpr const char* SIMULATOR = "SIMULATOR";

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetPauseInBackground(bool pause) = 0;
    virtual void SetMuted(bool muted) = 0;

    // As wide as the screen, and as tall as suits it.
    virtual std::shared_ptr<SdkBanner> NewSmartBanner(const std::string& unitId, BannerEdge edge) = 0;
    virtual std::shared_ptr<SdkAd> NewInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<SdkAd> NewRewardedAd(const std::string& unitId) = 0;
};

} // namespace Pellbolt
