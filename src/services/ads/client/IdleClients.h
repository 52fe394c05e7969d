/*
 * Provides clients that fill the ad interface without any SDK behind them, so callers always get
 * an object and never a null. One stands for the choice of no network; the others share a template
 * that reports the SDK as missing and names the plugin to import. Init does nothing in any of
 * them, and no kind of ad is ever valid.
 */
#pragma once

#include "services/ads/client/AdClient.h"

// The clients that never reach a network.
#include <fmt/format.h>

namespace Utilities::Services::Ads {

// Stands for no network at all.
class NoOpClient : public AdClient {
public:
    static NoOpClient& CreateClient() { return Engine::Shared<NoOpClient>(); }

    AdNetwork Network() const override { return AdNetwork::None; }
    bool IsBannerAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return false; }
    bool IsRewardedAdSupported() const override { return false; }
    // True although there is no SDK, so this client does appear in Advertising's list of available
    // ones; IsValid being false keeps it out of the preloading.
    bool IsSdkAvail() const override { return true; }
    bool IsValid(AdType /*type*/) const override { return false; }
    std::string NoSdkMessage() const override { return {}; }
    void Init(const AdSettings& /*settings*/) override {}
};

// The client of a network whose plugin this module is built without.
template <class Client, AdNetwork NETWORK, class Base = AdClient>
class ClientWithoutSdk : public Base {
public:
    // The derived class passes itself as Client, so each network gets its own shared object with
    // its own type.
    static Client& CreateClient() { return Engine::Shared<Client>(); }

    AdNetwork Network() const override { return NETWORK; }
    // Decided at compile time by the base: a client built on BannerlessClient has no banners, any
    // other has.
    bool IsBannerAdSupported() const override { return !std::is_same_v<Base, BannerlessClient>; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsSdkAvail() const override { return false; }
    bool IsValid(AdType /*type*/) const override { return false; }
    std::string NoSdkMessage() const override {
        // Client is complete by the time this body is compiled, which lets it read a constant of
        // the derived class. For TapjoyClient the text is "SDK missing. Please import the TapJoy
        // plugin."
        return fmt::format("SDK missing. Please import the {} plugin.", Client::PLUGIN);
    }
    void Init(const AdSettings& /*settings*/) override {}
};

class AdMobClient : public ClientWithoutSdk<AdMobClient, AdNetwork::AdMob> {
public:
    static constexpr const char* PLUGIN = "AdMob (Google Mobile Ads)";
};

class IronSourceClient : public ClientWithoutSdk<IronSourceClient, AdNetwork::IronSource> {
public:
    static constexpr const char* PLUGIN = "ironSource";

    // Empty, so callers can pass their settings without asking first whether the plugin is there.
    void SetupAdvancedSetting(const IronSourceSettings& /*settings*/) {}
    void SetupSegment(const IronSourceSettings::SegmentSettings& /*segment*/) {}
};

// The third argument swaps the base, which is what turns IsBannerAdSupported to false.
class TapjoyClient : public ClientWithoutSdk<TapjoyClient, AdNetwork::TapJoy, BannerlessClient> {
public:
    static constexpr const char* PLUGIN = "TapJoy";

    void ShowOfferWall() {}
    void AwardCurrency(int /*amount*/) {}
    void UpdateBalance() {}
    void SpendCurrency(int /*amount*/) {}

    // Stays at 0 here, as none of the currency calls above touches it.
    int currentBallance = 0;
};

} // namespace Utilities::Services::Ads
