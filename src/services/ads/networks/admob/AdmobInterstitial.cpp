/*
 * Wraps one AdMob interstitial view, made in create, which must run before the other methods since
 * they use the view unchecked. Closing the ad asks the manager for the next load.
 */
#include "services/ads/networks/admob/AdmobInterstitial.h"

#include "services/sdk/AdmobSdk.h"

namespace Pellbolt {

void AdmobInterstitial::create(Lumafen::AdInterstitial& ad, std::string adId) {
    AdHandler::create(ad, std::move(adId));
    // adId has been moved from, so mAdId is read.
    mAdView = AdmobSdk::Instance().NewInterstitial(mAdId);
    mAdView->on.loaded = LoadCompleted(true);
    mAdView->on.failed = LoadCompleted(false);
    mAdView->on.closed = Callback([this] { mManager->loadAd(); });
}

bool AdmobInterstitial::show() {
    if (!mAdView->IsLoaded())
        return false;
    mAdView->Show();
    return true;
}

} // namespace Pellbolt
