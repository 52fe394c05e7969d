/*
 * Loads and shows rewarded videos, with a new SDK object for each. create prepares the first, the
 * SDK's events update the unit's flags, and closing settles the reward and prepares the next.
 */
#include "services/ads/networks/admob/AdmobAdReward.h"

#include "services/ads/networks/GameHooks.h"
#include "services/sdk/AdmobSdk.h"

namespace Pellbolt {

void AdmobAdReward::create(Lumafen::AdRewardVideo& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    // This already starts a load, so the loadAd that HandledAd::Start makes next normally finds
    // one under way.
    CreateAndLoadRewardedAd();
}

bool AdmobAdReward::show() {
    // The local copy keeps the object alive if mAdView is replaced meanwhile.
    const std::shared_ptr<SdkAd> video = mAdView;
    if (!video->IsLoaded())
        return false;
    video->Show();
    return true;
}

void AdmobAdReward::CreateAndLoadRewardedAd() {
    if (mAdView.load() && mManager->isLoading() && mManager->isReady())
        return;
    const std::shared_ptr<SdkAd> video = AdmobSdk::Instance().NewRewardedAd(mAdId);
    // The events are connected before the load begins, so even an immediate answer is heard.
    video->on.loaded = LoadCompleted(true);
    video->on.failed = Callback([this](const std::string& error) {
        mManager->onLoadCompleted(false);
        GameHooks::TrackFailure("admob", error);
    });
    video->on.failedToShow = Callback([this](const std::string&) { mManager->onShowFailed(); });
    video->on.opened = Callback([this] { NoteOpened(); });
    video->on.earned = Callback([this] { NoteEarned(); });
    video->on.closed = Callback([this] {
        NoteClosed();
        CreateAndLoadRewardedAd();
    });
    // Must precede loadAd, because processLoad loads whatever mAdView holds.
    mAdView = video;
    mManager->loadAd();
}

} // namespace Pellbolt
