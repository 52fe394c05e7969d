/*
 * Answers availability questions straight from the shared IronSource script, while loads and shows
 * are played out in later frames. Rewarded videos need no load and are available whenever the
 * script has ads. An interstitial has to be loaded first.
 */
#pragma once

#include "services/sdk/IronSourceSdk.h"
#include "services/standins/ads/AdScript.h"

namespace Pellbolt::StandIns {

// Answers for IronSource with the card.
class IronSourceStandIn : public IronSourceSdk {
public:
    void AttachEvents(Engine::Object& /*receiver*/) override {}
    void TrackNetworkState(bool /*track*/) override {}
    void ValidateIntegration() override {}
    void SetAdaptersDebug(bool /*debug*/) override {}
    void Init(const std::string& /*appKey*/, const std::string& /*adUnit*/) override {}
    void OnApplicationPause(bool /*paused*/) override {}

    bool IsPlacementCapped(const std::string& /*placement*/) const override { return mScript.capped; }
    bool IsRewardedVideoAvailable() const override { return mScript.HasAds(); }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    // The script is asked again here, so an interstitial that did load stops being ready once
    // failLoads is set or the ad mode is None.
    bool IsInterstitialReady() const override { return mInterstitialLoaded && mScript.HasAds(); }
    void ShowInterstitial(const std::string& placement) override;

private:
    const AdScript& mScript = AdScript::Of(AdFace::IronSource);
    bool mInterstitialLoaded = false;
};

} // namespace Pellbolt::StandIns
