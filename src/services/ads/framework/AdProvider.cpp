/*
 * Chooses whose ad is shown and passes app events to the four managers. A banner request goes
 * through collectShowable to ShowAlone, an offer wall comes from the first ready unit, and
 * interstitials and videos are drawn at random among the units with the most offers left. Units
 * have to be added before setReady, and update then keeps every banner but the active one hidden.
 */
#include "services/ads/framework/AdProvider.h"

#include "core/math/MathUtils.h"

namespace Lumafen {
namespace {

std::string NetworkName(int id) {
    constexpr std::array NAMES{"AdMob", "AudienceNetwork", "UnityAds", "TapJoy", "IronSource"};
    // The id is the index, so the names must keep the order of AdNetworkIds: 2 gives "UnityAds",
    // while -1 and 5 give "None".
    return id >= 0 && id < std::ssize(NAMES) ? NAMES[id] : "None";
}

} // namespace

void AdProvider::setRewardVideoCallback(const AdRewardVideo::NameCallback& callback) {
    // Reaches only the units added so far; one added later stays without this callback until it is
    // set again.
    mRewardVideoManager.TellAll(&AdRewardVideo::setRewardCallback, callback);
}

void AdProvider::setInteruptVideoCallback(const AdRewardVideo::NameCallback& callback) {
    mRewardVideoManager.TellAll(&AdRewardVideo::setInteruptCallback, callback);
}

void AdProvider::setUnpaidVideoCallback(const AdRewardVideo::NameCallback& callback) {
    mRewardVideoManager.TellAll(&AdRewardVideo::setUnpaidCallback, callback);
}

bool AdProvider::showBanner(AdBanner::Position position) {
    const std::vector<AdBanner*> banners = mBannerManager.collectShowable();
    // The front is the first ready banner in the order of adding, or simply the first banner when
    // none is ready.
    if (!banners.empty())
        ShowAlone(*banners.front(), position);
    return !banners.empty();
}

bool AdProvider::showRandomBanner(AdBanner::Position position) {
    const std::vector<AdBanner*> banners = mBannerManager.collectShowable();
    // Unlike showBanner, this returns what the chosen banner's handler answers.
    return !banners.empty() && ShowAlone(*MathUtils::random(banners), position);
}

bool AdProvider::ShowAlone(AdBanner& banner, AdBanner::Position position) {
    // The mark has to be set first, because hideUnrelateBanner hides every banner except the
    // marked one.
    mBannerManager.CurrentActiveBanner = &banner;
    mBannerManager.hideUnrelateBanner();
    return banner.showBannerAt(position);
}

void AdProvider::hideBanner() {
    // The active banner keeps its mark; only the views are hidden.
    mBannerManager.TellAll(&AdBanner::hideBanner);
}

bool AdProvider::showOfferWall() {
    AdOfferWall* wall = mOfferWallManager.findReady();
    if (wall)
        wall->show();
    return wall != nullptr;
}

// The ready units within one of the highest chance share the offers. Every attempt costs one, shown or not.
template <class T>
bool AdProvider::showRatioAd(std::string& network, AdObjectManager<T>& manager, ExcludeIds excludeIds) {
    int topChance = 0;
    std::vector<T*> candidates;
    for (const auto& ad : manager.getAll()) {
        if (IsExcluded(ad->getId(), excludeIds))
            continue;
        candidates.push_back(ad.get());
        // Only ready units raise the top, so an unready one with a large budget cannot shut out
        // those that could show now.
        if (ad->isReady())
            topChance = std::max(topChance, ad->getOfferChance());
        else
            ad->loadAd();
    }
    // Ready units at chances 5, 4 and 2 give a top of 5 and a floor of 4, so the first two stay.
    // When all budgets are spent the floor is -1 and every ready unit stays, so ads do not stop.
    // This waits for the end of the loop because the top is not known earlier, and it asks for
    // readiness again because an SDK thread may have changed it.
    std::erase_if(candidates, [&](const T* ad) { return !ad->isReady() || ad->getOfferChance() < topChance - 1; });
    if (candidates.empty())
        return false;

    T& chosen = *MathUtils::random(candidates);
    const bool shown = chosen.show();
    // After a failed show the caller's string keeps its old value.
    if (shown)
        network = NetworkName(chosen.getId());
    chosen.onOffered();
    return shown;
}

bool AdProvider::showInterstitial(std::string& network, ExcludeIds excludeIds) {
    return showRatioAd(network, mInterstitalManager, excludeIds);
}

bool AdProvider::showRewardVideo(std::string& network, ExcludeIds excludeIds) {
    return showRatioAd(network, mRewardVideoManager, excludeIds);
}

std::array<CircleObject*, 4> AdProvider::Managers() {
    // The managers are different types, so their common base is what lets one loop serve them all.
    // Events reach them in this order.
    return {&mBannerManager, &mOfferWallManager, &mInterstitalManager, &mRewardVideoManager};
}

void AdProvider::onNewDay() {
    for (CircleObject* manager : Managers())
        manager->onNewDay();
}

void AdProvider::onPause(bool isPaused) {
    for (CircleObject* manager : Managers())
        manager->onPause(isPaused);
}

void AdProvider::onResume() {
    for (CircleObject* manager : Managers())
        manager->onResume();
}

void AdProvider::onDestroy() {
    for (CircleObject* manager : Managers())
        manager->onDestroy();
}

void AdProvider::update() {
    // With no active banner the next call hides all of them, so disabled banners stay hidden even
    // if something shows one.
    if (!mBannerManager.isEnabled())
        mBannerManager.CurrentActiveBanner = nullptr;
    mBannerManager.hideUnrelateBanner();
}

void AdProvider::setReady() {
    // Only the banner manager does something here, drawing its active banner; the other three run
    // the empty base version.
    mBannerManager.setReady();
    mOfferWallManager.setReady();
    mInterstitalManager.setReady();
    mRewardVideoManager.setReady();
}

} // namespace Lumafen
