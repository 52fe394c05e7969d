/*
 * Loads and shows an IronSource interstitial through the events of the shared SDK. A load started
 * by processLoad ends in the ready or the load-failed event, and both report to the manager. A
 * closed ad asks for the next load.
 */
#include "services/ads/networks/ironsource/IronSourceInterstital.h"

#include "services/ads/networks/GameHooks.h"
#include "services/sdk/IronSourceSdk.h"

namespace Pellbolt {

void IronSourceInterstital::create(Lumafen::AdInterstitial& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    IronSourceSdk& sdk = IronSourceSdk::Instance();
    IronSourceSdk::InterstitialEvents& events = sdk.interstitialEvents;
    // Listen before Init, so that no event it sets off is missed.
    Listen(events.ready, &IronSourceInterstital::InterstitialAdReadyEvent);
    Listen(events.loadFailed, &IronSourceInterstital::InterstitialAdLoadFailedEvent);
    Listen(events.showSucceeded, &IronSourceInterstital::InterstitialAdShowSucceededEvent);
    Listen(events.showFailed, &IronSourceInterstital::InterstitialAdShowFailedEvent);
    Listen(events.clicked, &IronSourceInterstital::InterstitialAdClickedEvent);
    Listen(events.opened, &IronSourceInterstital::InterstitialAdOpenedEvent);
    Listen(events.closed, &IronSourceInterstital::InterstitialAdClosedEvent);
    sdk.Init(mAdapter.getAppId(), "interstitial");
}

bool IronSourceInterstital::show() {
    if (!isAdReady())
        return false;
    GameHooks::SilenceGame();
    IronSourceSdk::Instance().ShowInterstitial(mAdId);
    return true;
}

void IronSourceInterstital::processLoad() {
    IronSourceSdk::Instance().LoadInterstitial();
    mManager->setLoading(true);
}

bool IronSourceInterstital::isAdReady() const {
    const IronSourceSdk& sdk = IronSourceSdk::Instance();
    // The ready event reports this result too, so an ad that has loaded for a capped placement is
    // passed on as not loaded.
    return sdk.IsInterstitialReady() && !sdk.IsPlacementCapped(mAdId);
}

void IronSourceInterstital::InterstitialAdClosedEvent() {
    // A failed show comes through here as well, so it also asks for another ad and restores the
    // sound.
    mManager->loadAd();
    GameHooks::RestoreSound();
}

} // namespace Pellbolt
