#pragma once

#include "services/ads/framework/AdProvider.h"
#include "services/ads/networks/OneAdapter.h"
#include "services/ads/networks/unity/UnityAdHandler.h"

namespace Pellbolt {

class UnityAdInterstitial : public UnityAdHandler<Lumafen::AdInterstitial> {};

// Pays for a video that was finished.
class UnityAdReward : public UnityAdHandler<Lumafen::AdRewardVideo> {
public:
    void onRewarded() override { mManager->onRewarded(); }
    void onInterupt() override { mManager->onInterupt(); }
};

// Starts the network that is reported as "UnityAds", and makes the handlers of its units.
class UnityAdapter {
public:
    explicit UnityAdapter(const std::string& gameId) { UnityAdsSdk::Instance().Initialize(gameId); }
    static UnityAdapter& getInstance(const std::string& gameId) { return OneAdapter<UnityAdapter>(gameId); }

    auto getInterstitial() const { return std::make_unique<UnityAdInterstitial>(); }
    auto getRewardVideo() const { return std::make_unique<UnityAdReward>(); }
};

} // namespace Pellbolt
