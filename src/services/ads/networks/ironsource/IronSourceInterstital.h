#pragma once

#include "services/ads/networks/ironsource/IronSourceAdapter.h"

namespace Pellbolt {

// An IronSource interstitial. The game is silent while it shows.
class IronSourceInterstital : public Lumafen::AdInterstitialHandler {
public:
    explicit IronSourceInterstital(const IronSourceAdapter& adapter) : mAdapter(adapter) {}

    void create(Lumafen::AdInterstitial& ad, std::string adId) override;
    bool show() override;
    void processLoad() override;
    bool isAdReady() const;

    void InterstitialAdReadyEvent() { mManager->onLoadCompleted(isAdReady()); }
    void InterstitialAdLoadFailedEvent(const std::string& /*error*/) { mManager->onLoadCompleted(false); }
    void InterstitialAdShowSucceededEvent() {}
    void InterstitialAdShowFailedEvent(const std::string& /*error*/) { InterstitialAdClosedEvent(); }
    void InterstitialAdClickedEvent() {}
    void InterstitialAdClosedEvent();
    void InterstitialAdOpenedEvent() {}

    // An interstitial pays nothing, so these stay clear.
    bool rewardVideoCompleted = false;
    bool rewardVideoClosed = false;

private:
    const IronSourceAdapter& mAdapter;
};

} // namespace Pellbolt
