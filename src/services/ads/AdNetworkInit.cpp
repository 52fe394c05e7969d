/*
 * Turns a configuration into a provider filled with ad units, then drives that provider for the
 * component's life. For each Android network that is switched on, init fetches the adapter and
 * AddUnits wraps its banner, interstitial and video in units. After that OnUpdate ticks the
 * provider and refreshes it at the configured interval. Until init has run there is no provider,
 * and the other calls do nothing.
 */
#include "services/ads/AdNetworkInit.h"

#include "engine/scene/Time.h"
#include "services/ads/networks/admob/AdmobAdapter.h"
#include "services/ads/networks/audience/FBAudienceAdapter.h"
#include "services/ads/networks/ironsource/IronSourceAdapter.h"
#include "services/ads/networks/unity/UnityAdapter.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {

template <class Adapter>
void AdNetworkInit::AddUnits(int networkId, std::string videoName, const auto& network, const Adapter& adapter) {
    // Decided at compile time. For an adapter without getBanner the block is dropped, so that
    // network's configuration need not have a bannerCampaign.
    if constexpr (requires { adapter.getBanner(); })
        if (!network.bannerCampaign.empty())
            adProvider->addBanner(std::make_unique<AdBanner>(networkId, network.bannerCampaign, adapter.getBanner()));

    if (const auto& unit = network.interstitalAd; unit.IsWanted()) {
        auto ad = std::make_unique<AdInterstitial>(networkId, unit.campaignId, adapter.getInterstitial());
        // The provider takes ownership of the unit, so the chance is set through the reference
        // that addInterstital returns, not through the emptied pointer.
        adProvider->addInterstital(std::move(ad)).setOfferChance(unit.offerChance);
    }
    if (const auto& unit = network.rewardVideoAd; unit.IsWanted()) {
        auto ad =
            std::make_unique<AdRewardVideo>(networkId, std::move(videoName), unit.campaignId, adapter.getRewardVideo());
        adProvider->addRewardVideo(std::move(ad)).setOfferChance(unit.offerChance);
    }
}

AdNetworkInit& AdNetworkInit::init(AdNetworkConfig config) {
    // Stored before use, because the references below point into the member and OnUpdate reads the
    // interval from it later.
    adNetworkConfig = std::move(config);
    adProvider = std::make_unique<AdProvider>();
    if (const auto& network = adNetworkConfig.admob_android; network.IsWanted())
        AddUnits(AD_ADMOB, "admob", network, AdmobAdapter::getInstance(network.appId));
    if (const auto& network = adNetworkConfig.fbAudience_android; network.isEnableSdk)
        AddUnits(AD_FB_AUDIENCE, "fb_audience", network, FBAudienceAdapter::getInstance(Owner()));
    if (const auto& network = adNetworkConfig.ironsource_android; network.IsWanted())
        AddUnits(AD_IRON_SOURCE, "ironsource", network, IronSourceAdapter::getInstance(network.appId, Owner()));
    if (const auto& network = adNetworkConfig.unityAd_android; network.IsWanted())
        AddUnits(AD_UNITY, "unity", network, UnityAdapter::getInstance(network.appId));
    // Comes last, so the provider is not declared ready before its units are in.
    adProvider->setReady();
    return *this;
}

void AdNetworkInit::onNewDay() {
    if (adProvider)
        adProvider->onNewDay();
}

void AdNetworkInit::OnUpdate() {
    if (!adProvider)
        return;
    mSecondsSinceLastRefresh += Time::RealDelta();
    if (const auto interval = static_cast<float>(adNetworkConfig.adNetworkRefreshSecondsInterval);
        mSecondsSinceLastRefresh >= interval) {
        // Subtracting keeps the overshoot. With an interval of 30, a refresh at 30.4 leaves 0.4
        // towards the next. After a single step to 95 it leaves 65, so the next two updates
        // refresh as well, leaving 35 and then about 5.
        mSecondsSinceLastRefresh -= interval;
        // Asking is what makes the idle units load.
        adProvider->hasBannerReady();
        adProvider->hasOfferwallReady();
        adProvider->hasInterstitialReady();
        adProvider->hasRewardVideoReady();
    }
    // Runs on every update, whether or not a refresh was due.
    adProvider->update();
}

void AdNetworkInit::OnAppPause(bool paused) {
    if (adProvider)
        adProvider->onPause(paused);
}

// Lets the provider finish its work before the unique_ptr frees it along with this component.
void AdNetworkInit::OnDestroyed() {
    if (adProvider)
        adProvider->onDestroy();
}

} // namespace Pellbolt
