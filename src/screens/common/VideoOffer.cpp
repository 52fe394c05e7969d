/*
 * Offers a video from a button: the reward goes to AdManager if a video is ready, and otherwise a
 * toast appears and the reward is dropped. The tracked variant wraps the same call in log events.
 */
#include "screens/common/VideoOffer.h"

#include "screens/common/Toast.h"
#include "services/Config.h"
#include "services/ads/AdManager.h"

using namespace Engine;

namespace Pellbolt::UI {

namespace {

void Track(const std::string& event, const std::optional<std::string>& rewardName) {
    if (rewardName)
        Config::LogEvent(event, "reward", *rewardName);
    else
        Config::LogEvent(event);
}

} // namespace

bool OfferVideo(const Component& button, const std::string& placement, Action reward) {
    AdManager& ads = *AdManager::instance();
    if (!ads.hasRewardVideo(placement)) {
        ShowToast(button, NO_ADS);
        return false;
    }
    ads.offerRewardVideo(&button, std::move(reward), placement);
    return true;
}

void TrackVideoShown(const std::string& placement, const std::optional<std::string>& rewardName) {
    Track(placement + "_show", rewardName);
}

bool OfferTrackedVideo(const Component& button, const std::string& placement, Action reward,
                       const std::optional<std::string>& rewardName) {
    // Logged before the check for a video, so a request counts even when none is ready.
    Track(placement + "_request", rewardName);
    // The callback runs after this function has returned, so it holds copies of the placement and
    // the name.
    return OfferVideo(button, placement, [placement, rewardName, reward = std::move(reward)] {
        Track(placement + "_rewarded", rewardName);
        reward();
    });
}

} // namespace Pellbolt::UI
