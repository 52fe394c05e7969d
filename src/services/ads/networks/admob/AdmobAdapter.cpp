/*
 * Sets up the AdMob SDK once and makes the handlers for banners, interstitials and rewarded
 * videos. getInstance builds the shared adapter on its first call, and the constructor configures
 * the SDK, so the SDK is started before a handler can be made.
 */
#include "services/ads/networks/admob/AdmobAdapter.h"

#include "services/ServiceSettings.h"
#include "services/ads/networks/OneAdapter.h"
#include "services/ads/networks/admob/AdmobAdReward.h"
#include "services/ads/networks/admob/AdmobBanner.h"
#include "services/ads/networks/admob/AdmobInterstitial.h"
#include "services/sdk/AdmobSdk.h"

using namespace Lumafen;

namespace Pellbolt {

AdmobAdapter::AdmobAdapter(const std::string& appId) : mTestDevices(ServiceSettings::Instance().admobTestDevices) {
    // Put in front of the configured devices, so the simulator is listed even when the settings
    // name none.
    mTestDevices.insert(mTestDevices.begin(), AdmobSdk::SIMULATOR);
    AdmobSdk& sdk = AdmobSdk::Instance();
    sdk.Initialize(appId);
    sdk.SetPauseInBackground(true);
    sdk.SetMuted(true);
}

AdmobAdapter& AdmobAdapter::getInstance(const std::string& appId) {
    return OneAdapter<AdmobAdapter>(appId);
}

std::unique_ptr<AdBannerHandler> AdmobAdapter::getBanner() const {
    return std::make_unique<AdmobBanner>(*this);
}

std::unique_ptr<AdInterstitialHandler> AdmobAdapter::getInterstitial() const {
    return std::make_unique<AdmobInterstitial>(*this);
}

std::unique_ptr<AdRewardVideoHandler> AdmobAdapter::getRewardVideo() const {
    // The handler keeps a reference to this adapter for its ad requests, so the adapter has to
    // outlive it.
    return std::make_unique<AdmobAdReward>(*this);
}

} // namespace Pellbolt
