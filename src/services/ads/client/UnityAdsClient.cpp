/*
 * Passes requests for interstitial and rewarded ads to the one UnityAdsSdk, with a placement id
 * taken from the stored settings. Init has to store those settings first, since the readiness
 * checks, IsValid and Show all look the placement up through Zone. The result of a show comes back
 * through a callback, which informs the base class and then raises the matching signal.
 */
#include "services/ads/client/UnityAdsClient.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;

namespace Utilities::Services::Ads {

void UnityAdsClient::Init(const AdSettings& settings) {
    // When Adopt answers false, the SDK is not started and nothing is logged.
    if (!Adopt(settings, mAdSettings))
        return;
    const AdId& app = mAdSettings.appId;
    // A desktop takes the Android id, for trying things out.
    const std::string& id = Handset::Instance().platform == Handset::Platform::IPhone ? app.iosId : app.androidId;
    if (!id.empty())
        UnityAdsSdk::Instance().Initialize(id);
    Log::Info("UnityAds client has been initialized.");
}

bool UnityAdsClient::IsInitialized() const {
    // Both halves are needed, because Init does not start the SDK when the app id is empty.
    return AdClient::IsInitialized() && UnityAdsSdk::Instance().IsInitialized();
}

const std::string& UnityAdsClient::Zone(AdType type) const {
    // Whatever is not an interstitial gets the rewarded id.
    return (type == AdType::Interstitial ? mAdSettings.defaultInterstitialAdId : mAdSettings.defaultRewardedAdId).Id();
}

bool UnityAdsClient::InternalIsInterstitialAdReady() const {
    return UnityAdsSdk::Instance().IsReady(Zone(AdType::Interstitial));
}

bool UnityAdsClient::InternalIsRewardedAdReady() const {
    return UnityAdsSdk::Instance().IsReady(Zone(AdType::Rewarded));
}

void UnityAdsClient::InternalShowInterstitialAd() {
    Show(AdType::Interstitial, [this](ShowResult result) {
        // A skipped interstitial still counts as completed; a failure reaches only the signal.
        if (result != ShowResult::Failed)
            OnInterstitialAdCompleted();
        InterstitialAdCallback.Raise(result);
    });
}

void UnityAdsClient::InternalShowRewardedAd() {
    Show(AdType::Rewarded, [this](ShowResult result) {
        // A failure matches neither branch, so only the signal's listeners hear of it.
        if (result == ShowResult::Skipped)
            OnRewardedAdSkipped();
        else if (result == ShowResult::Finished)
            OnRewardedAdCompleted();
        RewardedAdCallback.Raise(result);
    });
}

void UnityAdsClient::Show(AdType type, std::function<void(ShowResult)> onResult) const {
    // Without a placement id the request ends in the log: onResult is not called, so no signal is
    // raised.
    if (IsValid(type))
        UnityAdsSdk::Instance().Show(Zone(type), std::move(onResult));
    else
        Log::Info(fmt::format("Attempting to show {} {} ad with an undefined ID", NameOf(Network()),
                              type == AdType::Interstitial ? "interstitial" : "rewarded"));
}

} // namespace Utilities::Services::Ads
