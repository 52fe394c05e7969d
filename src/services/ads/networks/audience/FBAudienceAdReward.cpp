/*
 * Runs the cycle of a rewarded video: make it, load it through the manager, show it, pay on close,
 * then throw it away and start again. The SDK's callbacks drive each step after the first. Two
 * flags carry state between them: mShowing tells a failed show from a failed load, and didClose
 * marks a video as used until another has loaded.
 */
#include "services/ads/networks/audience/FBAudienceAdReward.h"

#include "services/ads/networks/GameHooks.h"

namespace Pellbolt {

void FBAudienceAdReward::create(Lumafen::AdRewardVideo& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    LoadRewardedVideo();
}

bool FBAudienceAdReward::show() {
    if (!mAdView)
        return false;
    // Set before Show, so that an error raised by the show finds it.
    mShowing = true;
    GameHooks::SilenceGame();
    mAdView->Show();
    return true;
}

void FBAudienceAdReward::processLoad() {
    if (!mAdView)
        MakeVideo();
    mAdView->Load();
}

void FBAudienceAdReward::LoadRewardedVideo() {
    if (!mAdView || didClose)
        MakeVideo();
    mManager->loadAd();
}

void FBAudienceAdReward::destroyAdView() {
    if (mAdView)
        std::exchange(mAdView, nullptr)->Destroy();
    mManager->onLoadCompleted(false);
}

void FBAudienceAdReward::MakeVideo() {
    mAdView = AudienceSdk::Instance().NewRewardedVideo(mAdId, mAdapter.getGameObject());
    mAdView->on.loaded = Callback([this] {
        mManager->onLoadCompleted(true);
        didClose = false;
    });
    mAdView->on.failed = Callback([this](const std::string& error) { OnFailed(error); });
    mAdView->on.rewardFailed = LoadCompleted(false);
    mAdView->on.closed = Callback([this] { OnClosed(); });
}

void FBAudienceAdReward::OnFailed(const std::string& error) {
    GameHooks::TrackFailure("fbaudience", error);
    mManager->onLoadCompleted(false);
    // A show that ends in an error never closes.
    if (std::exchange(mShowing, false)) {
        mManager->onShowFailed();
        GameHooks::RestoreSound();
    }
}

void FBAudienceAdReward::OnClosed() {
    didClose = true;
    // Cleared before the next load starts, or a failure of that load would be taken for a failed
    // show.
    mShowing = false;
    onRewarded();
    destroyAdView();
    LoadRewardedVideo();
    GameHooks::RestoreSound();
}

} // namespace Pellbolt
