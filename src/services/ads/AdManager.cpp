/*
 * Hands each ad request to up to three providers, which OnCreated builds from three settings
 * assets. Questions and requests to show an ad go through checkOr, which stops at the first
 * provider that says yes, while notices such as a new day go through executeAll and reach every
 * provider. The provider pointers are null until OnCreated has run, and both paths skip null ones.
 */
#include "services/ads/AdManager.h"

#include "core/hub/ThreadControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "services/AdHostPort.h"
#include "services/Config.h"
#include "services/ads/AdNetworkInit.h"
#include "services/ads/pacing/FullscreenController.h"

#include <algorithm>

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {
namespace {

// ShowInterstitialExcept takes a span, which owns nothing. This array lives as long as the
// program, so a span over it stays valid.
constexpr std::array FACEBOOK{AdNetworkInit::AD_FB_AUDIENCE};

} // namespace

void AdManager::OnCreated() {
    PersistentService::OnCreated();
    // A duplicate stops here with its providers null, so only one set of providers is built.
    if (!IsTheOne())
        return;
    // Here, since its first use may not come from an SDK's thread.
    ThreadControl::Initialize();
    adProviderHigh = BuildProvider("AdNetworkConfigHigh");
    adProviderMid = BuildProvider("AdNetworkConfigMid");
    adProviderNormal = BuildProvider("AdNetworkConfigNormal");
}

// A missing asset is treated as empty text. If no configuration can be read, the error is logged
// and a default one is used, in which every network is off. The caller still gets a provider, only
// one without units.
AdProvider* AdManager::BuildProvider(const std::string& asset) {
    const auto config = Json::Read<AdNetworkConfig>(Resources::LoadText(asset).value_or(""));
    if (!config)
        Log::Error("Could not read the settings asset " + asset);
    return Owner().Add<AdNetworkInit>().init(config.value_or(AdNetworkConfig{})).getAdProvider();
}

// Returning to the foreground takes back the mark that showInterstitial and offerRewardVideo set
// before an ad.
void AdManager::OnAppPause(bool paused) {
    if (!paused)
        AdHostPort::Instance().SetWatchingAds(false);
}

void AdManager::onNewDay() {
    executeAll(&AdProvider::onNewDay);
}

// The event is logged before the providers are asked, so it counts requests and not available ads.
bool AdManager::hasInterstitial() {
    Config::LogEvent("request_interstitial_ad");
    return checkOr(&AdProvider::hasInterstitialReady);
}

void AdManager::showInterstitial() {
    AdHostPort::Instance().SetWatchingAds(true);
    ShowInterstitialExcept({});
    if (FullscreenController* pacing = FullscreenController::instance())
        pacing->ResetTimeCount();
}

bool AdManager::hasInterstitiaAdExcludeFacebook() {
    return checkOr([](AdProvider& provider) { return provider.getInterstitialManager().isAdReady(FACEBOOK); });
}

// Neither sets the watching mark nor restarts the pacing, unlike showInterstitial. When it stands
// in for a video, offerRewardVideo has already set the mark.
void AdManager::showInterstitiaAdExcludeFacebook() {
    ShowInterstitialExcept(FACEBOOK);
}

void AdManager::ShowInterstitialExcept(ExcludeIds excludeIds) {
    std::string network;
    checkOr([&](AdProvider& provider) { return provider.showInterstitial(network, excludeIds); });
    // Logged whether or not an ad was shown, with whatever name the providers left in `network`.
    Config::LogEvent("show_interstitial_ad", "network", network);
}

bool AdManager::ShowAdsBanner() {
    return checkOr([](AdProvider& provider) { return provider.showRandomBanner(AdBanner::Position::BOTTOM_CENTER); });
}

void AdManager::HideAdsBanner() {
    executeAll(&AdProvider::hideBanner);
}

// If several providers have an active banner, the high one wins over mid, and mid over normal.
AdBanner* AdManager::getCurrentActiveBanner() const {
    for (const AdProvider* provider : {adProviderHigh, adProviderMid, adProviderNormal})
        if (provider && provider->getCurrentActiveBanner())
            return provider->getCurrentActiveBanner();
    return nullptr;
}

bool AdManager::checkOr(const BoolAction& question) {
    // The temporary array lasts until the call returns, so the helper must not keep the span.
    return checkOrHelper(question, std::array{adProviderHigh, adProviderMid, adProviderNormal});
}

// A null provider counts as a no. With high null and mid answering yes, normal is not asked and
// the result is true. With no providers at all it is false.
bool AdManager::checkOrHelper(const BoolAction& question, Providers providers) {
    return std::ranges::any_of(providers, [&](AdProvider* provider) { return provider && question(*provider); });
}

void AdManager::executeAll(const ProviderAction& action) {
    executeAll(action, std::array{adProviderHigh, adProviderMid, adProviderNormal});
}

void AdManager::executeAll(const ProviderAction& action, Providers providers) {
    for (AdProvider* provider : providers)
        if (provider)
            action(*provider);
}

} // namespace Pellbolt
