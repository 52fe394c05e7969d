/*
 * Drives the Audience Network SDK and turns its callbacks into this client's events. Init takes
 * over the settings and then creates an SDK ad for each kind that has an id; those ads hang on a
 * handler object that outlives scene changes. Loaded callbacks set a flag, which the readiness
 * checks read and a fullscreen show clears again. Banners differ, since one is replaced when a
 * size calls for another of the SDK's heights, and hiding moves it out of sight without giving it
 * up.
 */
#include "services/ads/client/AudienceNetworkClient.h"

#include "core/debug/Debug.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "toolkit/extensions/EventExtension.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;

namespace Utilities::Services::Ads {
namespace {

using Height = AudienceSdk::BannerHeight;

// In points: the heights from which a banner takes the next of the network's sizes.
constexpr int LARGE_FROM = 75;
constexpr int RECTANGLE_FROM = 150;

void Say(const std::string& line) {
    Lumafen::Debug::Log("AudienceNetworkClient: " + line);
}

// Callbacks that raise an event. A named one is logged, and `first` runs ahead of the listeners.
Action Forward(const Signal<>& event, const char* name = nullptr, Action first = {}) {
    // The event is held by reference, so the client that owns it must outlive the SDK ad that
    // keeps this callback.
    return [&event, name, first] {
        if (name)
            Say(name);
        // Runs before the event so that a listener which asks at once whether the ad is ready
        // already sees the flag set.
        Raise(first);
        event.Raise();
    };
}

TextCallback Forward(const Signal<const std::string&>& event, const char* name) {
    // There is no step of the client's own here, so a failed load leaves the loaded and ready
    // flags as they were.
    return [&event, name](const std::string& error) {
        Say(fmt::format("{}. Error: {}", name, error));
        event.Raise(error);
    };
}

Height HeightFor(AudienceNetworkSettings::FBAudienceBannerAdSize size) {
    using enum AudienceNetworkSettings::FBAudienceBannerAdSize;
    // Any size other than _250 and _90 falls to Small.
    return size == _250 ? Height::Rectangle : size == _90 ? Height::Large : Height::Small;
}

Height HeightFor(BannerAdSize size) {
    // The smart flag is tested first, since the height means nothing for such a size.
    if (size.IsSmartBanner || size.Height < LARGE_FROM)
        return Height::Small;
    return size.Height < RECTANGLE_FROM ? Height::Large : Height::Rectangle;
}

} // namespace

// Adopt must come first: the ids, test devices and banner size below are read from mAdSettings,
// and a false result ends the call before anything is created.
void AudienceNetworkClient::Init(const AdSettings& settings) {
    if (!Adopt(settings, mAdSettings))
        return;
    if (mAdSettings.enableTestMode) {
        // Registered before the ads are created, and so before any of them can load.
        for (const std::string& device : mAdSettings.testDevices) {
            Say("Audience Network Add Test Device " + device);
            AudienceSdk::Instance().AddTestDevice(device);
        }
    }
    // Needed by the three Create calls, which dereference it.
    mAdHandlerObject = &World::Current().Persistent().AddChild("FBAN_Handler");
    if (IsValid(AdType::Banner))
        CreateBanner(HeightFor(mAdSettings.bannerAdSize));
    if (IsValid(AdType::Interstitial))
        CreateInterstitial();
    if (IsValid(AdType::Rewarded))
        CreateRewardedVideo();
    Say("Audience Network client has been initialized.");
}

const std::string& AudienceNetworkClient::IdOf(AdType type) const {
    if (type == AdType::Banner)
        return mAdSettings.defaultBannerId.Id();
    // Whatever is neither banner nor interstitial counts as rewarded. The reference points into
    // mAdSettings, or into its text for the running platform.
    return (type == AdType::Interstitial ? mAdSettings.defaultInterstitialAdId : mAdSettings.defaultRewardedAdId).Id();
}

void AudienceNetworkClient::CreateBanner(Height height) {
    // The whole struct is replaced, which also puts isLoaded back to false. The height is stored
    // so that a later show can tell whether this view still fits.
    mDefaultBanner = {AudienceSdk::Instance().NewBanner(IdOf(AdType::Banner), height, *mAdHandlerObject), height};
    AdCallbacks& on = mDefaultBanner.view->on;
    on.loaded = Forward(AdViewDidLoad, "AdViewDidLoad", [this] { mDefaultBanner.isLoaded = true; });
    on.failed = Forward(AdViewDidFailWithError, "AdViewDidFailWithError");
    on.opened = Forward(AdViewWillLogImpression);
    on.clicked = Forward(AdViewDidClick, "AdViewDidClick");
    on.finishedClick = Forward(AdViewDidFinishClick);
}

void AudienceNetworkClient::CreateInterstitial() {
    mDefaultInterstitial.ad = AudienceSdk::Instance().NewInterstitial(IdOf(AdType::Interstitial), *mAdHandlerObject);
    AdCallbacks& on = mDefaultInterstitial.ad->on;
    on.loaded =
        Forward(InterstitialAdDidLoad, "InterstitialAdDidLoad", [this] { mDefaultInterstitial.isReady = true; });
    on.failed = Forward(InterstitialAdDidFailWithError, "InterstitialAdDidFailWithError");
    on.opened = Forward(InterstitialAdWillLogImpression);
    on.clicked = Forward(InterstitialAdDidClick, "InterstitialAdDidClick");
    on.willClose = Forward(InterstitialAdWillClose);
    // Closing is what completes an interstitial, and the client's own completion runs before the
    // listeners of the close event.
    on.closed = Forward(InterstitialAdDidClose, "InterstitialAdDidClose", [this] { OnInterstitialAdCompleted(); });
}

void AudienceNetworkClient::CreateRewardedVideo() {
    mDefaultRewardedVideo.ad = AudienceSdk::Instance().NewRewardedVideo(IdOf(AdType::Rewarded), *mAdHandlerObject);
    AdCallbacks& on = mDefaultRewardedVideo.ad->on;
    on.loaded =
        Forward(RewardedVideoAdDidLoad, "RewardedVideoAdDidLoad", [this] { mDefaultRewardedVideo.isReady = true; });
    on.failed = Forward(RewardedVideoAdDidFailWithError, "RewardedVideoAdDidFailWithError");
    on.opened = Forward(RewardedVideoAdWillLogImpression);
    on.clicked = Forward(RewardedVideoAdDidClick, "RewardedVideoAdDidClick");
    on.willClose = Forward(RewardedVideoAdWillClose);
    on.closed = Forward(RewardedVideoAdDidClose, "RewardedVideoAdDidClose");
    // A rewarded ad completes when the reward is earned, not when it closes; the close callback
    // above reports nothing further.
    on.earned = Forward(RewardedVideoAdComplete, "RewardedVideoAdComplete", [this] { OnRewardedAdCompleted(); });
    // The null name keeps this one out of the log.
    on.rewardFailed = Forward(RewardedVideoAdDidFail, nullptr, [this] { OnRewardedAdSkipped(); });
}

void AudienceNetworkClient::InternalShowBannerAd(BannerAdPosition position, BannerAdSize size) {
    if (!IsValid(AdType::Banner)) {
        Say(fmt::format("Attempting to show {} banner ad with an undefined ID", NameOf(Network())));
        return;
    }
    // Compares the SDK heights and not the sizes themselves: going from 320x50 to 468x60 keeps the
    // view, as both are Small, while 300x250 needs a Rectangle and so a new banner. The view is
    // also missing after a destroy.
    if (!mDefaultBanner.view || mDefaultBanner.height != HeightFor(size)) {
        InternalDestroyBannerAd();
        CreateBanner(HeightFor(size));
    }
    // A banner that was merely hidden is still loaded and has only to be placed again.
    if (!mDefaultBanner.IsLoaded())
        mDefaultBanner.view->Load();
    using enum BannerEdge;
    // Left and right are dropped: TopLeft becomes Top, and every position not at the top becomes
    // Bottom.
    mDefaultBanner.view->ShowAt(position == Top || position == TopLeft || position == TopRight ? Top : Bottom);
}

void AudienceNetworkClient::InternalHideBannerAd() {
    // The view stays loaded, so showing it again needs no new request.
    if (mDefaultBanner.view)
        mDefaultBanner.view->MoveTo(BANNER_HIDE_POSITION);
}

void AudienceNetworkClient::InternalDestroyBannerAd() {
    InternalHideBannerAd();
    // The member is emptied before Destroy runs, so anything called back from it finds no banner,
    // while `old` keeps the view alive until the call is over.
    if (const BannerAd old = std::exchange(mDefaultBanner, {}); old.view)
        old.view->Destroy();
}

void AudienceNetworkClient::FullscreenAd::Load() const {
    // Null when the settings held no id for this kind of ad, or before Init.
    if (ad)
        ad->Load();
}

// Needs an ad, so IsReady must have been true. The flag is cleared because a shown ad is used up,
// and the next one has to be loaded first.
void AudienceNetworkClient::FullscreenAd::Show() {
    ad->Show();
    isReady = false;
}

} // namespace Utilities::Services::Ads
