#pragma once

#include "engine/base/Handle.h"

#include <optional>
#include <string>

namespace Engine {
class Component;
}

// How a screen pays a reward for a video. Placements are the FROM_ constants of AdManager.
namespace Pellbolt::UI {

// Plays a video, or else says at the button that there is none and answers false. If the video pays, `reward` runs a
// few frames after it, even if the screen has closed, but not once the button is destroyed.
bool OfferVideo(const Engine::Component& button, const std::string& placement, Engine::Action reward);

// For the placements that report each step, some of them with a parameter "reward". The first logs PLACEMENT_show. The
// second logs PLACEMENT_request before it asks, and PLACEMENT_rewarded before the reward.
void TrackVideoShown(const std::string& placement, const std::optional<std::string>& rewardName = {});
bool OfferTrackedVideo(const Engine::Component& button, const std::string& placement, Engine::Action reward,
                       const std::optional<std::string>& rewardName = {});

} // namespace Pellbolt::UI
