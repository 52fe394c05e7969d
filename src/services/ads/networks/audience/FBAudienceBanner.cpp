/*
 * Keeps an Audience Network banner at the top or bottom of the screen. A view lives from
 * setPosition to hide or onDestroy, and its callbacks report loads to the manager.
 */
#include "services/ads/networks/audience/FBAudienceBanner.h"

#include "services/sdk/Handset.h"

namespace Pellbolt {
namespace {

using Position = Lumafen::AdBannerPosition;

constexpr auto HEIGHT = AudienceSdk::BannerHeight::Small;

} // namespace

void FBAudienceBanner::onDestroy() {
    if (mAdView)
        std::exchange(mAdView, nullptr)->Destroy();
}

void FBAudienceBanner::processLoad() {
    if (mAdView)
        mAdView->Load();
    else
        mManager->onLoadCompleted(false);
}

void FBAudienceBanner::setPosition(Position position) {
    // Relies on the enum listing the top positions up to TOP_RIGHT; left and right are not told
    // apart.
    const BannerEdge edge = position <= Position::TOP_RIGHT ? BannerEdge::Top : BannerEdge::Bottom;
    if (!mAdView) {
        createBanner(edge);
        return;
    }
    mAdView->ShowAt(edge);
    if (!mManager->isReady())
        mManager->loadAd();
}

void FBAudienceBanner::hide() {
    if (!mAdView)
        return;
    onDestroy();
    mManager->onLoadCompleted(false);
}

float FBAudienceBanner::getHeight() const {
    // Turns points into pixels: at a dpi of twice POINTS_PER_INCH, the result is 2 x HEIGHT.
    return mAdView ? Handset::Instance().dpi * static_cast<float>(HEIGHT) / Handset::POINTS_PER_INCH : 0;
}

void FBAudienceBanner::createBanner(BannerEdge edge) {
    mAdView = AudienceSdk::Instance().NewBanner(mAdId, HEIGHT, mAdapter.getGameObject());
    mAdView->on.loaded = LoadCompleted(true);
    mAdView->on.failed = LoadCompleted(false);
    mAdView->on.clicked = Callback([this] { mManager->loadAd(); });
    mAdView->ShowAt(edge);
}

} // namespace Pellbolt
