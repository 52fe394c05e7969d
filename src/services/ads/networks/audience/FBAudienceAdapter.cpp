/*
 * Starts the Audience Network SDK, registers the test devices from the settings, and makes one
 * handler per ad format. Each handler keeps a reference to the adapter that made it, so the
 * adapter must outlive them all. The game object is passed on through getGameObject when a handler
 * makes its view.
 */
#include "services/ads/networks/audience/FBAudienceAdapter.h"

#include "services/ServiceSettings.h"
#include "services/ads/networks/OneAdapter.h"
#include "services/ads/networks/audience/FBAudienceAdReward.h"
#include "services/ads/networks/audience/FBAudienceBanner.h"
#include "services/ads/networks/audience/FBAudienceInterstitial.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {

FBAudienceAdapter::FBAudienceAdapter(Object& gameObject) : mGameObject(gameObject) {
    AudienceSdk& sdk = AudienceSdk::Instance();
    sdk.Initialize();
    for (const std::string& device : ServiceSettings::Instance().audienceTestDevices)
        sdk.AddTestDevice(device);
}

// The object goes through OneAdapter to the constructor, which keeps only a reference to it.
FBAudienceAdapter& FBAudienceAdapter::getInstance(Object& gameObject) {
    return OneAdapter<FBAudienceAdapter>(gameObject);
}

std::unique_ptr<AdBannerHandler> FBAudienceAdapter::getBanner() const {
    return std::make_unique<FBAudienceBanner>(*this);
}

std::unique_ptr<AdInterstitialHandler> FBAudienceAdapter::getInterstitial() const {
    return std::make_unique<FBAudienceInterstitial>(*this);
}

std::unique_ptr<AdRewardVideoHandler> FBAudienceAdapter::getRewardVideo() const {
    return std::make_unique<FBAudienceAdReward>(*this);
}

} // namespace Pellbolt
