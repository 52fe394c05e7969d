#include "services/ads/networks/audience/FBAudienceInterstitial.h"

#include "services/ads/networks/GameHooks.h"

namespace Pellbolt {

void FBAudienceInterstitial::create(Lumafen::AdInterstitial& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    mAdView = AudienceSdk::Instance().NewInterstitial(mAdId, mAdapter.getGameObject());
    mAdView->on.loaded = LoadCompleted(true);
    mAdView->on.failed = Callback([this](const std::string&) {
        mManager->onLoadCompleted(false);
        EndShow();
    });
    mAdView->on.closed = Callback([this] {
        mManager->loadAd();
        EndShow();
    });
}

bool FBAudienceInterstitial::show() {
    if (!mAdView->IsLoaded())
        return false;
    mShowing = true;
    GameHooks::SilenceGame();
    mAdView->Show();
    return true;
}

// A failed load comes through the same callback as a failed show, and must not restart the music.
void FBAudienceInterstitial::EndShow() {
    if (std::exchange(mShowing, false))
        GameHooks::RestoreSound();
}

} // namespace Pellbolt
