/*
 * Gives the game one entry point to the ad units of several networks. Each kind of unit lives in
 * its own manager, to which most methods forward, while the show methods add the choice of a unit.
 * Add the units first, then set callbacks and call setReady; after that, pass on the app events
 * and call update every frame.
 */
#pragma once

#include "services/ads/framework/AdBannerManager.h"
#include "services/ads/framework/AdInterstitial.h"
#include "services/ads/framework/AdOfferWall.h"
#include "services/ads/framework/AdRewardVideo.h"

#include <array>

namespace Lumafen {

// One set of units from several networks. It tells whether an ad of a kind is ready, and chooses whose to show.
class AdProvider {
public:
    // Takes ownership and returns the stored unit for further setup; the reference is good as long
    // as the provider lives.
    AdBanner& addBanner(std::unique_ptr<AdBanner> ad) { return Add(mBannerManager, std::move(ad)); }
    AdOfferWall& addOfferWall(std::unique_ptr<AdOfferWall> ad) { return Add(mOfferWallManager, std::move(ad)); }
    AdInterstitial& addInterstital(std::unique_ptr<AdInterstitial> ad) {
        return Add(mInterstitalManager, std::move(ad));
    }
    AdRewardVideo& addRewardVideo(std::unique_ptr<AdRewardVideo> ad) { return Add(mRewardVideoManager, std::move(ad)); }

    // Each is set on every rewarded unit.
    void setRewardVideoCallback(const AdRewardVideo::NameCallback& callback);
    // An interruption raises this callback and then the unpaid one, so a listener set on both
    // hears it twice.
    void setInteruptVideoCallback(const AdRewardVideo::NameCallback& callback);
    void setUnpaidVideoCallback(const AdRewardVideo::NameCallback& callback);

    // Asking starts a load on the idle units that the question passes.
    bool hasBannerReady() { return mBannerManager.isAdReady(); }
    // False while its manager is disabled, and then no load starts. The banner question ignores
    // that switch.
    bool hasOfferwallReady() { return mOfferWallManager.isAdReady(); }
    bool hasInterstitialReady() { return mInterstitalManager.isAdReady(); }
    bool hasRewardVideoReady() { return mRewardVideoManager.isAdReady(); }
    template <class T>
    bool isAdReady() const {
        return false;
    }

    // Null until setReady or a show picks a banner, and again once update finds banners disabled.
    AdBanner* getCurrentActiveBanner() const { return mBannerManager.CurrentActiveBanner; }
    // True whenever there is a banner, shown yet or not.
    bool showBanner(AdBanner::Position position);
    // Draws from the ready banners, or from all of them when none is ready.
    bool showRandomBanner(AdBanner::Position position);
    void hideBanner();
    // Asks the first ready wall to show. True means that one was found.
    bool showOfferWall();
    // On success `network` receives the name of the network that shows.
    bool showInterstitial(std::string& network, ExcludeIds excludeIds = {});
    // Units of the excluded networks are neither offered nor made to load. When nothing shows,
    // `network` is left as it was.
    bool showRewardVideo(std::string& network, ExcludeIds excludeIds = {});

    // Gives interstitials and videos their full budget of offers back; without it the spent units
    // would stay at 0.
    void onNewDay();
    void onPause(bool isPaused);
    void onResume();
    // Tells the handlers only; the units stay in their managers until the provider itself is
    // destroyed.
    void onDestroy();
    // Every frame.
    void update();
    // Once all units are added.
    void setReady();

    int getTotalBanner() const { return mBannerManager.getTotal(); }
    int getTotalOfferwall() const { return mOfferWallManager.getTotal(); }
    int getTotalInterstitials() const { return mInterstitalManager.getTotal(); }
    int getTotalRewardVideo() const { return mRewardVideoManager.getTotal(); }

    // Null when that network has no such unit; if it has several, the one added first.
    AdBanner* getBannerById(int id) const { return mBannerManager.getById(id); }
    AdOfferWall* getOfferwallById(int id) const { return mOfferWallManager.getById(id); }
    AdInterstitial* getInterstitalById(int id) const { return mInterstitalManager.getById(id); }
    AdRewardVideo* getRewardVideoById(int id) const { return mRewardVideoManager.getById(id); }

    // Throws std::out_of_range unless the index is at least 0 and below the total of that kind.
    AdBanner& getBannerByIndex(int index) const { return mBannerManager.getByIndex(index); }
    AdOfferWall& getOfferwallByIndex(int index) const { return mOfferWallManager.getByIndex(index); }
    AdInterstitial& getInterstitalByIndex(int index) const { return mInterstitalManager.getByIndex(index); }
    AdRewardVideo& getRewardVideoByIndex(int index) const { return mRewardVideoManager.getByIndex(index); }

    // The manager can be changed through this reference, for instance to switch a whole kind off
    // with setEnable.
    AdBannerManager& getBannerManager() { return mBannerManager; }
    AdObjectManager<AdOfferWall>& getOfferwallManager() { return mOfferWallManager; }
    AdObjectManager<AdInterstitial>& getInterstitialManager() { return mInterstitalManager; }
    AdObjectManager<AdRewardVideo>& getRewardVideoManager() { return mRewardVideoManager; }

private:
    template <class T>
    static T& Add(AdObjectManager<T>& manager, std::unique_ptr<T> ad) {
        // add appends at the end, so the last element is the unit just handed over.
        return *manager.add(std::move(ad)).getAll().back();
    }

    // Its body is in the .cpp, so only code there can use it for a new kind of unit.
    template <class T>
    static bool showRatioAd(std::string& network, AdObjectManager<T>& manager, ExcludeIds excludeIds);
    bool ShowAlone(AdBanner& banner, AdBanner::Position position);
    std::array<CircleObject*, 4> Managers();

    AdBannerManager mBannerManager;
    AdObjectManager<AdOfferWall> mOfferWallManager;
    AdObjectManager<AdInterstitial> mInterstitalManager;
    AdObjectManager<AdRewardVideo> mRewardVideoManager;
};

} // namespace Lumafen
