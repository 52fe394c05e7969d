#include "services/ads/pacing/BannerViewController.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Object.h"
#include "services/AdHostPort.h"
#include "services/ads/AdManager.h"
#include "services/ads/framework/AdBanner.h"
#include "services/ads/framework/AdNetworkIds.h"
#include "services/sdk/Handset.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {
namespace {

// A banner takes a while to come, so the space is measured again after each of these real seconds.
constexpr std::array RETRY_SECONDS{3, 5};
// On a screen with a notch, an Audience Network banner lies mostly outside the safe area.
constexpr float NOTCHED_SAFE_SHARE = 0.95f;
constexpr float NOTCHED_BANNER_SHARE = 0.32f;

} // namespace

void BannerViewController::Reload() {
    if (IsActive())
        StartRoutine(IEResize());
}

Routine BannerViewController::IEResize() {
    mBaseLayoutHeight = Space().Size().y;
    mCanvasRt = AdHostPort::Instance().Canvas();
    co_await NextFrame();
    Resize();
    for (const int seconds : RETRY_SECONDS) {
        co_await RealSeconds(seconds);
        Resize();
    }
}

void BannerViewController::Resize() {
    mSetUpLayoutHeight = WantedHeight();
    // The first height is applied even if it is 0, as that of a banner without a view is.
    if (std::exchange(mLastLayoutHeight, mSetUpLayoutHeight) != mSetUpLayoutHeight)
        Space().SetSize({Space().Size().x, mSetUpLayoutHeight});
}

float BannerViewController::WantedHeight() const {
    const AdBanner* banner = AdManager::instance() ? AdManager::instance()->getCurrentActiveBanner() : nullptr;
    if (!banner || !mCanvasRt)
        return mBaseLayoutHeight;
    const float height = banner->getBannerHeight() * mCanvasRt->Size().y / Screen::Size().y;
    const bool notched = Handset::Instance().safeHeightShare <= NOTCHED_SAFE_SHARE;
    return notched && banner->getId() == AdNetworkIds::AD_FB_AUDIENCE ? height * NOTCHED_BANNER_SHARE : height;
}

} // namespace Pellbolt
