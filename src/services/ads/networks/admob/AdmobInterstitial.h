#pragma once

#include "services/ads/networks/admob/AdmobAdapter.h"

namespace Pellbolt {

// An AdMob interstitial, which is loaded again each time it closes.
class AdmobInterstitial : public Lumafen::AdInterstitialHandler {
public:
    explicit AdmobInterstitial(const AdmobAdapter& adapter) : mAdapter(adapter) {}

    void onDestroy() override { mAdView->Destroy(); }
    void create(Lumafen::AdInterstitial& ad, std::string adId) override;
    bool show() override;
    void processLoad() override { mAdView->Load(mAdapter.getAdRequest()); }

private:
    std::shared_ptr<SdkAd> mAdView;
    const AdmobAdapter& mAdapter;
};

} // namespace Pellbolt
