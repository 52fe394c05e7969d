#include "core/hub/ThreadControl.h"
#include "game/state/rewards/LogicAPI.h"
#include "services/AdHostPort.h"
#include "services/Config.h"
#include "services/ads/AdManager.h"
#include "services/ads/InputBlock.h"
#include "services/ads/framework/AdProvider.h"
#include "services/ads/pacing/FullscreenController.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {
namespace {

constexpr int GRANT_FRAMES = 3;
// These count the game's frames, of which none runs under an ad. A network that says nothing is given up on after the
// first; the second is for a reward that is reported just after its video has closed.
constexpr int OUTCOME_FRAMES = 300;
constexpr int LATE_REWARD_FRAMES = 6;

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await NextFrame();
}

} // namespace

bool AdManager::hasRewardVideo(const std::string& placement) {
    Config::LogEvent("request_rewarded_video", "source", placement);
    return HasVideoReady() || hasInterstitiaAdExcludeFacebook();
}

bool AdManager::HasVideoReady() {
    return checkOr(&AdProvider::hasRewardVideoReady);
}

void AdManager::offerRewardVideo(const Tracked* owner, Action action, const std::string& placement) {
    offerRewardVideo({}, {}, action ? Guarded(owner, std::move(action)) : Action(), placement);
}

void AdManager::offerRewardVideo(std::optional<RewardInfo> receiveReward, std::optional<RewardInfo> trackingReward,
                                 Action action, const std::string& placement) {
    AdHostPort::Instance().SetWatchingAds(true);
    mOffer = {receiveReward, trackingReward, std::move(action)};
    ++mOfferNumber;

    std::string network;
    if (HasVideoReady()) {
        network = ShowVideo();
    } else if (hasInterstitiaAdExcludeFacebook()) {
        // The interstitial stands for the video under a fixed label, and pays whether or not it shows.
        network = "AudienceNetwork";
        showInterstitiaAdExcludeFacebook();
        onRewardCallback(network);
    } else {
        return;
    }
    Config::LogEvent("watch_rewarded_video", Config::Texts{"source", "network"}, Config::Texts{placement, network});
    if (!network.empty()) {
        mInputHold.Stop();
        mInputHold = StartRoutine(IEHoldInput());
    }
}

std::string AdManager::ShowVideo() {
    std::string network;
    checkOr([&](AdProvider& provider) {
        provider.setRewardVideoCallback(std::bind_front(&AdManager::onRewardCallback, this));
        provider.setUnpaidVideoCallback([this](const std::string&) { OnVideoUnpaid(); });
        return provider.showRewardVideo(network);
    });
    return network;
}

void AdManager::setInteruptCallback(const std::function<void(const std::string&)>& callback) {
    executeAll([&](AdProvider& provider) { provider.setInteruptVideoCallback(callback); });
}

void AdManager::onRewardCallback(const std::string& /*providerName*/) {
    ThreadControl::QueueOnMainThread(Guarded(this, [this] {
        StartRoutine(IEOnRewardCallback());
        mInputHold.Stop();
    }));
}

void AdManager::OnVideoUnpaid() {
    ThreadControl::QueueOnMainThread(Guarded(this, [this] { mAwaitingOutcome = false; }));
}

// The screen that made the offer must stay as it is until the offer is settled.
Routine AdManager::IEHoldInput() {
    const InputBlock block;
    mAwaitingOutcome = true;
    for (int frame = 0; mAwaitingOutcome && frame < OUTCOME_FRAMES; ++frame)
        co_await NextFrame();
    co_await Frames(LATE_REWARD_FRAMES);
}

Routine AdManager::IEOnRewardCallback() {
    const InputBlock block;
    const int offerNumber = mOfferNumber;
    co_await Frames(GRANT_FRAMES);

    // One video may be reported twice, and the first grant's action may have made a new offer since.
    if (offerNumber != mOfferNumber)
        co_return;
    Offer offer = std::exchange(mOffer, {});
    Utilities::Raise(offer.pendingAction);
    if (offer.receiveReward)
        LogicAPI::ClaimReward(*offer.receiveReward, false);
    if (FullscreenController* pacing = FullscreenController::instance())
        pacing->ResetTimeCount();
    AdHostPort::Instance().SetWatchingAds(false);
}

} // namespace Pellbolt
