/*
 * Connects a rewarded video placement to the events of the shared IronSource SDK. Availability
 * changes lead to processLoad, which reports to the manager whether this placement can be shown.
 * Opening, earning and closing are passed to the TwoStepReward base, while a failed show is
 * reported to the manager directly.
 */
#include "services/ads/networks/ironsource/IronSourceAdReward.h"

#include "services/ads/networks/GameHooks.h"
#include "services/sdk/IronSourceSdk.h"

namespace Pellbolt {

void IronSourceAdReward::create(Lumafen::AdRewardVideo& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    IronSourceSdk& sdk = IronSourceSdk::Instance();
    IronSourceSdk::RewardedEvents& events = sdk.rewardedEvents;
    // The listeners are in place before Init, so events that it sets off are heard.
    Listen(events.opened, &IronSourceAdReward::RewardedVideoAdOpenedEvent);
    Listen(events.closed, &IronSourceAdReward::RewardedVideoAdClosedEvent);
    Listen(events.availabilityChanged, &IronSourceAdReward::RewardedVideoAvailabilityChangedEvent);
    Listen(events.started, &IronSourceAdReward::RewardedVideoAdStartedEvent);
    Listen(events.ended, &IronSourceAdReward::RewardedVideoAdEndedEvent);
    Listen(events.rewarded, &IronSourceAdReward::RewardedVideoAdRewardedEvent);
    Listen(events.showFailed, &IronSourceAdReward::RewardedVideoAdShowFailedEvent);
    Listen(events.loadFailedDemandOnly, &IronSourceAdReward::RewardedVideoAdLoadFailedDemandOnlyEvent);
    sdk.Init(mAdapter.getAppId(), "rewardedvideo");
    sdk.SetAdaptersDebug(true);
}

bool IronSourceAdReward::show() {
    if (!isRewardVideoReady())
        return false;
    GameHooks::SilenceGame();
    IronSourceSdk::Instance().ShowRewardedVideo(mAdId);
    return true;
}

bool IronSourceAdReward::isRewardVideoReady() const {
    const IronSourceSdk& sdk = IronSourceSdk::Instance();
    // Availability is asked for the SDK as a whole and the cap for this placement, so a loaded
    // video still counts as not ready once mAdId is capped.
    return sdk.IsRewardedVideoAvailable() && !sdk.IsPlacementCapped(mAdId);
}

void IronSourceAdReward::RewardedVideoAdClosedEvent() {
    NoteClosed();
    GameHooks::RestoreSound();
}

void IronSourceAdReward::RewardedVideoAdShowFailedEvent(const std::string& error) {
    mManager->onLoadCompleted(false);
    mManager->onShowFailed();
    GameHooks::TrackFailure("ironsource", error);
    // show silenced the game before the SDK could fail, so a failed show has to give the sound
    // back just as a close does.
    GameHooks::RestoreSound();
}

} // namespace Pellbolt
