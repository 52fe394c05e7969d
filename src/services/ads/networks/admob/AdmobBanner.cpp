/*
 * Shows an AdMob banner at a chosen edge, through a view that is replaced whenever the position
 * changes. Setting a position makes the view, loads it and tries to show it, while the view's
 * callbacks tell the manager how the load went. Showing needs both a view and a ready manager.
 */
#include "services/ads/networks/admob/AdmobBanner.h"

#include "services/sdk/AdmobSdk.h"

namespace Pellbolt {
namespace {

using Position = Lumafen::AdBannerPosition;

BannerEdge EdgeOf(Position position) {
    switch (position) {
    case Position::TOP_LEFT:
        return BannerEdge::TopLeft;
    case Position::TOP_CENTER:
        return BannerEdge::Top;
    case Position::TOP_RIGHT:
        return BannerEdge::TopRight;
    case Position::BOTTOM_LEFT:
        return BannerEdge::BottomLeft;
    case Position::BOTTOM_RIGHT:
        return BannerEdge::BottomRight;
    // UNDEFINDED and any position not named above end up here.
    default:
        return BannerEdge::Bottom;
    }
}

} // namespace

void AdmobBanner::onDestroy() {
    // The member is emptied before Destroy runs, so a second call does nothing and getHeight gives
    // 0.
    if (mAdView)
        std::exchange(mAdView, nullptr)->Destroy();
}

bool AdmobBanner::show() {
    if (!mAdView || !mManager->isReady())
        return false;
    mAdView->Show();
    return true;
}

void AdmobBanner::processLoad() {
    if (mAdView)
        mAdView->Load(mAdapter.getAdRequest());
}

void AdmobBanner::setPosition(Position position) {
    if (position != mBannerPosition) {
        onDestroy();
        mBannerPosition = position;
        createBanner(EdgeOf(position));
        processLoad();
    } else if (!mManager->isReady()) {
        // Same position but nothing ready: ask the manager for a load and leave without trying to
        // show.
        mManager->loadAd();
        return;
    }
    show();
}

void AdmobBanner::hide() {
    if (!mAdView)
        return;
    mAdView->Hide();
    // The view is kept, but the manager is told that nothing is loaded.
    mManager->onLoadCompleted(false);
}

void AdmobBanner::createBanner(BannerEdge edge) {
    mAdView = AdmobSdk::Instance().NewSmartBanner(mAdId, edge);
    mAdView->on.loaded = LoadCompleted(true);
    mAdView->on.failed = LoadCompleted(false);
}

} // namespace Pellbolt
