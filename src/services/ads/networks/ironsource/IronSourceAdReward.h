#pragma once

#include "services/ads/networks/TwoStepReward.h"
#include "services/ads/networks/ironsource/IronSourceAdapter.h"

namespace Pellbolt {

// An IronSource video. It hears of the videos of every other IronSource unit too. The game is silent while it shows.
class IronSourceAdReward : public TwoStepReward {
public:
    explicit IronSourceAdReward(const IronSourceAdapter& adapter) : mAdapter(adapter) {}

    void create(Lumafen::AdRewardVideo& ad, std::string adId) override;
    bool show() override;
    // Only asks, since the SDK loads by itself.
    void processLoad() override { mManager->onLoadCompleted(isRewardVideoReady()); }
    bool isRewardVideoReady() const;

    void RewardedVideoAdOpenedEvent() { NoteOpened(); }
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool /*available*/) { processLoad(); }
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdEndedEvent() {}
    void RewardedVideoAdRewardedEvent(const std::string& /*placement*/) { NoteEarned(); }
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& /*instance*/, const std::string& /*error*/) {}

private:
    const IronSourceAdapter& mAdapter;
};

} // namespace Pellbolt
