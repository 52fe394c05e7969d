/*
 * Gives access to one client for each ad network, either by naming the network or through a
 * default chosen for the platform. Calls by name are cast to AdNetwork and end in the accessors,
 * which make, subscribe and initialise a client when it is first wanted. Default calls go the same
 * way once and then use a cached pointer. The settings and default networks are plain fields that
 * must therefore be filled before the first call that needs them. Results of shown ads come out
 * through three signals, whichever client they began in.
 */
#pragma once

#include "services/PersistentService.h"
#include "services/ads/client/AudienceNetworkClient.h"
#include "services/ads/client/IdleClients.h"
#include "services/ads/client/UnityAdsClient.h"

namespace Utilities::Services::Ads {

// A way to ads that stands by itself: one client a network, asked by name or as the platform's default, and kept
// loaded. The game does not use it; see AdManager.
class Advertising : public Pellbolt::PersistentService<Advertising> {
public:
    static constexpr const char* NAME = "Advertising";

    // Each is made and initialised on first use.
    Ads::AdMobClient& AdMobClient() { return Obtain(mAdMobClient, mAdMobSettings); }
    // OnStart calls this one and UnityAdsClient, so their settings are read at start; those of the
    // others wait until something asks for them.
    Ads::AudienceNetworkClient& AudienceNetworkClient() {
        return Obtain(mAudienceNetworkClient, mAudienceNetworkSettings);
    }
    Ads::TapjoyClient& TapjoyClient() { return Obtain(mTapjoyClient, mTapjoySettings); }
    Ads::UnityAdsClient& UnityAdsClient() { return Obtain(mUnityAdsClient, mUnityAdSettings); }
    Ads::IronSourceClient& IronSourceClient() { return Obtain(mIronSourceClient, mIronSourceSettings); }

    // These throw std::logic_error for a value that is no network.
    AdClient& CreateAdClient(AdNetwork network);
    AdClient& GetAdClient(AdNetwork network);
    // Makes no check of its own: a client whose SDK is missing is returned like any other.
    AdClient& GetWorkableAdClient(AdNetwork network) { return GetAdClient(network); }

    // The clients whose SDK is there.
    template <class T>
    requires std::same_as<T, InterstitialAdNetwork> || std::same_as<T, RewardedAdNetwork> std::vector<AdClient*>
    GetAvailableNetworks() {
        // The list is the same for both enums. It says nothing of whether a client supports that
        // kind of ad or has an id for it, so callers still have to ask IsValid.
        return AvailableClients();
    }

    AdClient& DefaultBannerAdClient();
    AdClient& DefaultInterstitialAdClient();
    AdClient& DefaultRewardedAdClient();

    // Left out, the size is 320x50. An explicit std::nullopt is passed on to the client as it is.
    void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size = BannerAdSize::Banner) {
        DefaultBannerAdClient().ShowBannerAd(position, size);
    }
    void HideBannerAd() { DefaultBannerAdClient().HideBannerAd(); }
    void DestroyBannerAd() { DefaultBannerAdClient().DestroyBannerAd(); }
    void LoadInterstitialAd() { DefaultInterstitialAdClient().LoadInterstitialAd(); }
    bool IsInterstitialAdReady() { return DefaultInterstitialAdClient().IsInterstitialAdReady(); }
    void ShowInterstitialAd() { DefaultInterstitialAdClient().ShowInterstitialAd(); }
    void LoadRewardedAd() { DefaultRewardedAdClient().LoadRewardedAd(); }
    bool IsRewardedAdReady() { return DefaultRewardedAdClient().IsRewardedAdReady(); }
    void ShowRewardedAd() { DefaultRewardedAdClient().ShowRewardedAd(); }

    // Has no default size, unlike the overload for the default network, so all three arguments
    // must be given.
    void ShowBannerAd(BannerAdNetwork network, BannerAdPosition position, std::optional<BannerAdSize> size) {
        ClientOf(network).ShowBannerAd(position, size);
    }
    void HideBannerAd(BannerAdNetwork network) { ClientOf(network).HideBannerAd(); }
    void DestroyBannerAd(BannerAdNetwork network) { ClientOf(network).DestroyBannerAd(); }
    void LoadInterstitialAd(InterstitialAdNetwork network) { ClientOf(network).LoadInterstitialAd(); }
    bool IsInterstitialAdReady(InterstitialAdNetwork network) { return ClientOf(network).IsInterstitialAdReady(); }
    void ShowInterstitialAd(InterstitialAdNetwork network) { ClientOf(network).ShowInterstitialAd(); }
    void LoadRewardedAd(RewardedAdNetwork network) { ClientOf(network).LoadRewardedAd(); }
    bool IsRewardedAdReady(RewardedAdNetwork network) { return ClientOf(network).IsRewardedAdReady(); }
    void ShowRewardedAd(RewardedAdNetwork network) { ClientOf(network).ShowRewardedAd(); }

    // These carry the network's number in the enum of their kind of ad, so a listener can tell the
    // source without holding a client.
    Engine::Signal<InterstitialAdNetwork> onInterstitialAdCompleted;
    Engine::Signal<RewardedAdNetwork> onRewardedAdSkipped;
    Engine::Signal<RewardedAdNetwork> onRewardedAdCompleted;

    // Zero means None, so a default left unset leads to the client that shows nothing, and no
    // error is raised. The choice is read once, on the first use of that kind of default ad.
    BannerAdNetwork mAndroidDefaultBannerAdNetwork{};
    InterstitialAdNetwork mAndroidDefaultInterstitialAdNetwork{};
    RewardedAdNetwork mAndroidDefaultRewardedAdNetwork{};
    BannerAdNetwork miOSDefaultBannerAdNetwork{};
    InterstitialAdNetwork miOSDefaultInterstitialAdNetwork{};
    RewardedAdNetwork miOSDefaultRewardedAdNetwork{};

    // Each is handed to its client's Init on the first call of the accessor; Obtain does not pass
    // it again after that.
    AdMobSettings mAdMobSettings;
    AudienceNetworkSettings mAudienceNetworkSettings;
    TapjoySettings mTapjoySettings;
    UnityAdsSettings mUnityAdSettings;
    IronSourceSettings mIronSourceSettings;

private:
    // The order matters: the pointer is stored first, so a call that comes back here during Init
    // finds the client and does not start over, and the handlers are in place before Init, so
    // nothing it reports is lost.
    template <class Client>
    Client& Obtain(Client*& client, const AdSettings& settings) {
        if (!client) {
            client = &Client::CreateClient();
            SubscribeAdClientEvents(*client).Init(settings);
        }
        return *client;
    }

    // Takes any of the network enums, or the bare index from AvailableClients.
    // BannerAdNetwork::IronSource is 5 and so becomes AdNetwork::IronSource.
    template <class Network>
    AdClient& ClientOf(Network network) {
        return GetWorkableAdClient(static_cast<AdNetwork>(network));
    }
    // The body is in Advertising.cpp, which is enough because its callers are there too.
    template <class Network>
    AdClient& DefaultClient(AdClient*& cached, Network android, Network ios);
    std::vector<AdClient*> AvailableClients();

    AdClient& SubscribeAdClientEvents(AdClient& client);
    void OnInterstitialAdCompleted(IAdClient& client);
    void OnRewardedAdSkipped(IAdClient& client);
    void OnRewardedAdCompleted(IAdClient& client);

    void OnStart() override;
    // Loops for good; it has no end of its own.
    Engine::Routine IEPreloadAds();

    // Null until the first use. The clients are shared objects that this class points to and does
    // not delete.
    Ads::AdMobClient* mAdMobClient = nullptr;
    Ads::AudienceNetworkClient* mAudienceNetworkClient = nullptr;
    Ads::TapjoyClient* mTapjoyClient = nullptr;
    Ads::UnityAdsClient* mUnityAdsClient = nullptr;
    Ads::IronSourceClient* mIronSourceClient = nullptr;
    // Filled by DefaultClient. These may point to the same client as one of the pointers above, or
    // to one another's.
    AdClient* mDefaultBannerAdClient = nullptr;
    AdClient* mDefaultInterstitialAdClient = nullptr;
    AdClient* mDefaultRewardedAdClient = nullptr;
};

} // namespace Utilities::Services::Ads
