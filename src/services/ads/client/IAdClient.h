/*
 * Sets the common face of an ad network's client, so that callers can load, query and show ads
 * without knowing the network. Fullscreen ads go through load, ready check and show, while a
 * banner is simply shown, hidden or destroyed. Results arrive later through the signals.
 */
#pragma once

#include "engine/base/Signal.h"
#include "services/ads/client/AdTypes.h"

#include <optional>

namespace Utilities::Services::Ads {

// One network's banner, interstitial and rewarded ad.
class IAdClient {
public:
    virtual ~IAdClient() = default;

    virtual AdNetwork Network() const = 0;
    virtual bool IsBannerAdSupported() const = 0;
    virtual bool IsInterstitialAdSupported() const = 0;
    virtual bool IsRewardedAdSupported() const = 0;
    // Separate from IsInitialized: a client can exist, and be asked for, without its SDK.
    virtual bool IsSdkAvail() const = 0;
    virtual bool IsInitialized() const = 0;
    // Whether it has an id for that kind of ad.
    virtual bool IsValid(AdType type) const = 0;

    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    // The size may be empty, so an implementation has to cope with having none.
    virtual void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) = 0;

    virtual void LoadInterstitialAd() = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual void ShowInterstitialAd() = 0;

    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd() = 0;

    // Each passes the client itself, so one handler can serve several networks and read the number
    // from Network().
    Engine::Signal<IAdClient&> InterstitialAdCompleted;
    Engine::Signal<IAdClient&> RewardedAdSkipped;
    Engine::Signal<IAdClient&> RewardedAdCompleted;
};

} // namespace Utilities::Services::Ads
