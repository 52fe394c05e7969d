#pragma once

#include "play/Session.h"

namespace Play {

// "floor", "cash", "gold", "hero" or "tutorial". Only before the battle has begun; runs the splash up to the loading of
// the save.
void ArrangeSave(Session& session, const std::string& what, const std::string& value);

// "ready", "none" or "skip".
void ArrangeAds(const std::string& mode);

} // namespace Play
