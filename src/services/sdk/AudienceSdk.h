#pragma once

#include "services/sdk/Sdk.h"
#include "services/sdk/SdkAd.h"

namespace Engine {
class Object;
}

namespace Pellbolt {

// What the game needs of the Audience Network. An ad is registered with a scene object, through which its callbacks
// come on the main thread.
class AudienceSdk : public Sdk<AudienceSdk> {
public:
    static std::unique_ptr<AudienceSdk> Open();

    // In points.
    enum class BannerHeight { Small = 50, Large = 90, Rectangle = 250 };

    virtual void Initialize() = 0;
    virtual void AddTestDevice(const std::string& deviceId) = 0;

    virtual std::shared_ptr<SdkBanner> NewBanner(const std::string& placement, BannerHeight height,
                                                 Engine::Object& receiver) = 0;
    virtual std::shared_ptr<SdkAd> NewInterstitial(const std::string& placement, Engine::Object& receiver) = 0;
    virtual std::shared_ptr<SdkAd> NewRewardedVideo(const std::string& placement, Engine::Object& receiver) = 0;
};

} // namespace Pellbolt
