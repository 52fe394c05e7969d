#pragma once

#include "services/ads/networks/audience/FBAudienceAdapter.h"
#include "services/sdk/AudienceSdk.h"

namespace Pellbolt {

// An Audience Network video. It pays as it closes, watched to the end or not, and the game is silent while it shows.
class FBAudienceAdReward : public Lumafen::AdRewardVideoHandler {
public:
    explicit FBAudienceAdReward(const FBAudienceAdapter& adapter) : mAdapter(adapter) {}

    void onDestroy() override { destroyAdView(); }
    void create(Lumafen::AdRewardVideo& ad, std::string adId) override;
    bool show() override;
    void processLoad() override;

    void LoadRewardedVideo();
    void destroyAdView();
    void onRewarded() { mManager->onRewarded(); }
    void onInterupt() { mManager->onInterupt(); }

    // The close alone decides the reward, so these stay clear.
    bool rewardVideoCompleted = false;
    bool rewardVideoClosed = false;

private:
    void MakeVideo();
    void OnFailed(const std::string& error);
    void OnClosed();

    std::shared_ptr<SdkAd> mAdView;
    const FBAudienceAdapter& mAdapter;
    bool didClose = false;
    bool mShowing = false;
};

} // namespace Pellbolt
