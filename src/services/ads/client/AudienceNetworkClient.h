/*
 * Declares the client that fills the common ad interface with the Audience Network's SDK. Public
 * calls arrive in the base class and reach the Internal overrides here, which work on one banner,
 * one interstitial and one rewarded video. An ad is usable when its SDK object exists and its
 * loaded callback has come, and both halves are kept together in small structs. A kind without an
 * id gets no SDK object from Init.
 */
#pragma once

#include "services/ads/client/AdClient.h"
#include "services/sdk/AudienceSdk.h"

namespace Utilities::Services::Ads {

// The Audience Network's client: one ad of each kind, whose callbacks it passes on as events.
class AudienceNetworkClient : public AdClient {
public:
    using Event = Engine::Signal<>;
    using ErrorEvent = Engine::Signal<const std::string&>;

    // Far outside any screen in points, which hides a banner without destroying it.
    static constexpr Engine::Vec2 BANNER_HIDE_POSITION{9999, 9999};

    // The caller gets a reference to a shared object and does not own it.
    static AudienceNetworkClient& CreateClient() { return Engine::Shared<AudienceNetworkClient>(); }

    AdNetwork Network() const override { return AdNetwork::AudienceNetwork; }
    bool IsBannerAdSupported() const override { return true; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsSdkAvail() const override { return true; }
    std::string NoSdkMessage() const override { return "SDK missing. Please import the FB Audience Network plugin."; }
    // Looks at the id for the running platform, so an ad can be valid on Android and not on iOS.
    // Before Init it judges by the default settings.
    bool IsValid(AdType type) const override { return !IdOf(type).empty(); }
    void Init(const AdSettings& settings) override;

    // These mirror the SDK's callbacks one by one and come on top of the common completed and
    // skipped signals.
    Event AdViewDidLoad, AdViewWillLogImpression, AdViewDidClick, AdViewDidFinishClick;
    Event InterstitialAdDidLoad, InterstitialAdWillLogImpression, InterstitialAdDidClick;
    Event InterstitialAdWillClose, InterstitialAdDidClose;
    Event RewardedVideoAdDidLoad, RewardedVideoAdWillLogImpression, RewardedVideoAdDidClick;
    Event RewardedVideoAdWillClose, RewardedVideoAdDidClose, RewardedVideoAdComplete, RewardedVideoAdDidFail;
    // Kept apart because their listeners also receive the SDK's error text.
    ErrorEvent AdViewDidFailWithError, InterstitialAdDidFailWithError, RewardedVideoAdDidFailWithError;

private:
    using BannerHeight = Pellbolt::AudienceSdk::BannerHeight;

    struct BannerAd {
        bool IsLoaded() const { return view && isLoaded; }

        std::shared_ptr<Pellbolt::SdkBanner> view;
        // The height the view was created with; a show that needs another one replaces the view.
        BannerHeight height = BannerHeight::Small;
        bool isLoaded = false;
    };

    // Without an id there is no SDK object, and it does nothing.
    struct FullscreenAd {
        // Also false after a show, until the next loaded callback.
        bool IsReady() const { return ad && isReady; }
        void Load() const;
        void Show();

        std::shared_ptr<Pellbolt::SdkAd> ad;
        bool isReady = false;
    };
    using Interstitial = FullscreenAd;
    using RewardedVideo = FullscreenAd;

    void InternalShowBannerAd(BannerAdPosition position, BannerAdSize size) override;
    void InternalHideBannerAd() override;
    void InternalDestroyBannerAd() override;
    void InternalLoadInterstitialAd() override { mDefaultInterstitial.Load(); }
    bool InternalIsInterstitialAdReady() const override { return mDefaultInterstitial.IsReady(); }
    // Unlike Load, this does not tolerate a missing ad, so it must follow a positive ready check.
    void InternalShowInterstitialAd() override { mDefaultInterstitial.Show(); }
    void InternalLoadRewardedAd() override { mDefaultRewardedVideo.Load(); }
    bool InternalIsRewardedAdReady() const override { return mDefaultRewardedVideo.IsReady(); }
    void InternalShowRewardedAd() override { mDefaultRewardedVideo.Show(); }

    const std::string& IdOf(AdType type) const;
    void CreateBanner(BannerHeight height);
    void CreateInterstitial();
    void CreateRewardedVideo();

    AudienceNetworkSettings mAdSettings;
    // Null until Init. It belongs to the world's persistent object, and this class never deletes
    // it.
    Engine::Object* mAdHandlerObject = nullptr;
    BannerAd mDefaultBanner;
    Interstitial mDefaultInterstitial;
    RewardedVideo mDefaultRewardedVideo;
};

} // namespace Utilities::Services::Ads
