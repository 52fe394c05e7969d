/*
 * Guards the way from the public ad calls to the network's own Internal functions. A call goes
 * through only if its checks pass. Otherwise it returns without an error to the caller, and in
 * most cases logs the reason. The checks are chained with &&, so the first that fails ends the
 * call and later ones log nothing.
 */
#include "services/ads/client/AdClient.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

using namespace Engine;

namespace Utilities::Services::Ads {

bool AdClient::CheckInitialize(bool logMessage) const {
    // A client for no network counts as not initialised, and says nothing even when asked to log.
    if (Network() == AdNetwork::None)
        return false;
    if (!IsInitialized() && logMessage)
        Log::Info(fmt::format("Please initialize the {} client first.", NameOf(Network())));
    return IsInitialized();
}

bool AdClient::CheckSdk() const {
    if (!IsSdkAvail())
        Log::Info(NoSdkMessage());
    return IsSdkAvail();
}

bool AdClient::CheckLoaded(bool ready, std::string_view kind) const {
    if (!ready)
        Log::Info(fmt::format("Cannot show {} {} ad: ad is not loaded.", NameOf(Network()), kind));
    return ready;
}

void AdClient::LogWrongSettings() const {
    Log::Error(fmt::format("The {} client was given the settings of another network.", NameOf(Network())));
}

// The SDK is checked first, then the size, then initialisation, so a missing size is reported even
// for a client that was never started.
void AdClient::ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) {
    if (!CheckSdk())
        return;
    if (!size)
        Log::Info(fmt::format("Cannot show {} banner ad with ad size: null", NameOf(Network())));
    else if (CheckInitialize(true))
        InternalShowBannerAd(position, *size);
}

void AdClient::HideBannerAd() {
    if (CheckInitialize(true))
        InternalHideBannerAd();
}

void AdClient::DestroyBannerAd() {
    if (CheckInitialize(true))
        InternalDestroyBannerAd();
}

// An ad that is already loaded is kept, and the request is dropped without a message.
void AdClient::LoadInterstitialAd() {
    if (CheckSdk() && CheckInitialize(true) && !IsInterstitialAdReady())
        InternalLoadInterstitialAd();
}

void AdClient::ShowInterstitialAd() {
    if (CheckSdk() && CheckInitialize(true) && CheckLoaded(IsInterstitialAdReady(), "interstitial"))
        InternalShowInterstitialAd();
}

void AdClient::LoadRewardedAd() {
    if (CheckSdk() && CheckInitialize(true) && !IsRewardedAdReady())
        InternalLoadRewardedAd();
}

void AdClient::ShowRewardedAd() {
    if (CheckSdk() && CheckInitialize(true) && CheckLoaded(IsRewardedAdReady(), "rewarded"))
        InternalShowRewardedAd();
}

// Reached only after AdClient's own checks, so a client that is not initialised logs that instead
// of this warning.
void BannerlessClient::WarnOfBanners() const {
    Log::Warning(NameOf(Network()) + " does not support banner ad format");
}

} // namespace Utilities::Services::Ads
