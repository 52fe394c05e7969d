#pragma once

#include "services/ads/networks/TwoStepReward.h"
#include "services/ads/networks/admob/AdmobAdapter.h"

namespace Pellbolt {

// An AdMob video. Each one takes a new SDK object, made as the last one closes.
class AdmobAdReward : public TwoStepReward {
public:
    explicit AdmobAdReward(const AdmobAdapter& adapter) : mAdapter(adapter) {}

    void create(Lumafen::AdRewardVideo& ad, std::string adId) override;
    bool show() override;
    void processLoad() override { mAdView.load()->Load(mAdapter.getAdRequest()); }
    void CreateAndLoadRewardedAd();

private:
    // Replaced on the SDK's thread.
    std::atomic<std::shared_ptr<SdkAd>> mAdView;
    const AdmobAdapter& mAdapter;
};

} // namespace Pellbolt
