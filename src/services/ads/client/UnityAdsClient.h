/*
 * Presents one ad SDK through the interface of the ad clients, for interstitial and rewarded ads.
 * Init stores the settings, Zone picks a placement id from them, and validity, readiness and
 * showing all rest on that id. Code that wants the outcome of a show subscribes to one of the two
 * signals.
 */
#pragma once

#include "services/ads/client/AdClient.h"
#include "services/sdk/UnityAdsSdk.h"

namespace Utilities::Services::Ads {

// The client of the network that is reported as "UnityAds", which loads its ads by itself.
class UnityAdsClient : public BannerlessClient {
public:
    static UnityAdsClient& CreateClient() { return Engine::Shared<UnityAdsClient>(); }

    AdNetwork Network() const override { return AdNetwork::UnityAds; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsSdkAvail() const override { return true; }
    std::string NoSdkMessage() const override { return "SDK missing. Please enable the UnityAds service."; }
    bool IsInitialized() const override;
    // True means only that the settings name a placement, not that an ad is loaded.
    bool IsValid(AdType type) const override { return !Zone(type).empty(); }
    void Init(const AdSettings& settings) override;

    // Raised for each result the SDK reports, failures included, after the base class has been
    // told.
    Engine::Signal<Pellbolt::ShowResult> InterstitialAdCallback;
    Engine::Signal<Pellbolt::ShowResult> RewardedAdCallback;

private:
    bool InternalIsInterstitialAdReady() const override;
    void InternalShowInterstitialAd() override;
    bool InternalIsRewardedAdReady() const override;
    void InternalShowRewardedAd() override;

    const std::string& Zone(AdType type) const;
    void Show(AdType type, std::function<void(Pellbolt::ShowResult)> onResult) const;

    UnityAdsSettings mAdSettings;
};

} // namespace Utilities::Services::Ads
