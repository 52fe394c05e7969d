#pragma once

#include "engine/base/Signal.h"

#include <string>

// The handles by which a tool steers and hears the stand-ins of the outside services. Both need a world.
namespace Pellbolt::StandIns {

enum class AdMode {
    Player, // the card waits for Skip or Close
    Ready,  // it plays to its end and closes by itself
    None,   // no network has an ad
    Skip,   // it is skipped by itself
};

// Holds from now on, also for ads that were loaded already.
void SetAdMode(AdMode mode);
AdMode GetAdMode();

// Raised with the name of every event that reaches the analytics service.
Engine::Signal<const std::string&>& OnAnalyticsEvent();

} // namespace Pellbolt::StandIns
