/*
 * Starts the ad clients, keeps their fullscreen ads loaded from a routine that repeats, and finds
 * the client for a network number. Asking for a client through GetAdClient also makes and
 * initialises it on the first request, so even listing the available ones has that effect. What a
 * client reports as completed or skipped comes back through the handlers at the end, which raise
 * this service's own signals with the network's number.
 */
#include "services/ads/client/Advertising.h"

#include "services/ads/client/RuntimeHelper.h"

#include <stdexcept>

using namespace Engine;
using Pellbolt::Handset;

namespace Utilities::Services::Ads {
namespace {

// In game time.
constexpr float FIRST_PRELOAD_SECONDS = 5;
// Counted from the end of a round, so rounds begin at about 5, 65 and 125 seconds.
constexpr float PRELOAD_SECONDS = 60;

} // namespace

void Advertising::OnStart() {
    // An instance that fails this test makes no clients and starts no preload routine.
    if (!IsTheOne())
        return;
    // Called for its side effect: Obtain makes the client, subscribes to it and runs Init. The
    // returned reference is not needed.
    AudienceNetworkClient();
    UnityAdsClient();
    RuntimeHelper::InitIfNeeded();
    StartRoutine(IEPreloadAds());
}

Routine Advertising::IEPreloadAds() {
    co_await Seconds(FIRST_PRELOAD_SECONDS);
    while (true) {
        // The list is built anew in each round. It holds the None client too, whose IsValid is
        // false, so that one is passed over.
        for (AdClient* client : GetAvailableNetworks<InterstitialAdNetwork>())
            if (client->IsValid(AdType::Interstitial))
                client->LoadInterstitialAd();
        for (AdClient* client : GetAvailableNetworks<RewardedAdNetwork>())
            if (client->IsValid(AdType::Rewarded))
                client->LoadRewardedAd();
        co_await Seconds(PRELOAD_SECONDS);
    }
}

// Subscribes the handlers on every call for a real network and does not run Init; GetAdClient does
// both once, through Obtain.
AdClient& Advertising::CreateAdClient(AdNetwork network) {
    switch (network) {
    case AdNetwork::None:
        return NoOpClient::CreateClient();
    case AdNetwork::AdMob:
        // The Ads:: prefix is needed, because inside this class the bare name means the accessor
        // function and not the type.
        return SubscribeAdClientEvents(Ads::AdMobClient::CreateClient());
    case AdNetwork::AudienceNetwork:
        return SubscribeAdClientEvents(Ads::AudienceNetworkClient::CreateClient());
    case AdNetwork::TapJoy:
        return SubscribeAdClientEvents(Ads::TapjoyClient::CreateClient());
    case AdNetwork::UnityAds:
        return SubscribeAdClientEvents(Ads::UnityAdsClient::CreateClient());
    case AdNetwork::IronSource:
        return SubscribeAdClientEvents(Ads::IronSourceClient::CreateClient());
    }
    // Reached when a cast has produced a number without an enumerator; 7 ends the message with
    // "7".
    throw std::logic_error("No client implemented for the network:" + NameOf(network));
}

AdClient& Advertising::GetAdClient(AdNetwork network) {
    switch (network) {
    case AdNetwork::None:
        return NoOpClient::CreateClient();
    case AdNetwork::AdMob:
        return AdMobClient();
    case AdNetwork::AudienceNetwork:
        return AudienceNetworkClient();
    case AdNetwork::TapJoy:
        return TapjoyClient();
    case AdNetwork::UnityAds:
        return UnityAdsClient();
    case AdNetwork::IronSource:
        return IronSourceClient();
    }
    throw std::logic_error("No client found for the network:" + NameOf(network));
}

std::vector<AdClient*> Advertising::AvailableClients() {
    std::vector<AdClient*> clients;
    // Runs over the numbers 0 to 5, so the table of names must have exactly one entry for each
    // AdNetwork value, or a client is missed or GetAdClient throws.
    for (std::size_t network = 0; network < NETWORK_NAMES.size(); ++network)
        if (AdClient& client = ClientOf(network); client.IsSdkAvail())
            clients.push_back(&client);
    return clients;
}

// The choice is made once and kept in `cached`, so changing a default network after the first call
// has no effect. A platform that is neither Android nor iPhone gets None, and with it the client
// that does nothing.
template <class Network>
AdClient& Advertising::DefaultClient(AdClient*& cached, Network android, Network ios) {
    using enum Handset::Platform;
    if (const Handset::Platform platform = Handset::Instance().platform; !cached)
        cached = &ClientOf(platform == Android ? android : platform == IPhone ? ios : Network::None);
    return *cached;
}

AdClient& Advertising::DefaultBannerAdClient() {
    return DefaultClient(mDefaultBannerAdClient, mAndroidDefaultBannerAdNetwork, miOSDefaultBannerAdNetwork);
}

AdClient& Advertising::DefaultInterstitialAdClient() {
    return DefaultClient(mDefaultInterstitialAdClient, mAndroidDefaultInterstitialAdNetwork,
                         miOSDefaultInterstitialAdNetwork);
}

AdClient& Advertising::DefaultRewardedAdClient() {
    return DefaultClient(mDefaultRewardedAdClient, mAndroidDefaultRewardedAdNetwork, miOSDefaultRewardedAdNetwork);
}

// Hands the client back so that the call can be chained, as Obtain does with Init.
AdClient& Advertising::SubscribeAdClientEvents(AdClient& client) {
    client.InterstitialAdCompleted.Add(this, &Advertising::OnInterstitialAdCompleted);
    client.RewardedAdSkipped.Add(this, &Advertising::OnRewardedAdSkipped);
    client.RewardedAdCompleted.Add(this, &Advertising::OnRewardedAdCompleted);
    return client;
}

void Advertising::OnInterstitialAdCompleted(IAdClient& client) {
    // The cast holds because both enums number the networks alike.
    onInterstitialAdCompleted.Raise(static_cast<InterstitialAdNetwork>(client.Network()));
}

void Advertising::OnRewardedAdSkipped(IAdClient& client) {
    onRewardedAdSkipped.Raise(static_cast<RewardedAdNetwork>(client.Network()));
}

void Advertising::OnRewardedAdCompleted(IAdClient& client) {
    onRewardedAdCompleted.Raise(static_cast<RewardedAdNetwork>(client.Network()));
}

} // namespace Utilities::Services::Ads
