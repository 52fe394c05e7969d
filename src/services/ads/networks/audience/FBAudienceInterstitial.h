/*
 * Declares an interstitial whose view is made in create, which must therefore run before show,
 * processLoad or onDestroy.
 */
#pragma once

#include "services/ads/networks/audience/FBAudienceAdapter.h"
#include "services/sdk/AudienceSdk.h"

namespace Pellbolt {

// An Audience Network interstitial. The game is silent while it shows.
class FBAudienceInterstitial : public Lumafen::AdInterstitialHandler {
public:
    explicit FBAudienceInterstitial(const FBAudienceAdapter& adapter) : mAdapter(adapter) {}

    void onDestroy() override { mAdView->Destroy(); }
    void create(Lumafen::AdInterstitial& ad, std::string adId) override;
    bool show() override;
    void processLoad() override { mAdView->Load(); }

private:
    void EndShow();

    std::shared_ptr<SdkAd> mAdView;
    const FBAudienceAdapter& mAdapter;
    // Set by show and cleared by EndShow, so the sound is restored once per show and not after a
    // failed load.
    bool mShowing = false;
};

} // namespace Pellbolt
