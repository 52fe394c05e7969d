#pragma once

#include "core/hub/GameEvent.h"

namespace Pellbolt {

// The app loses focus, pauses or quits, and is about to save. A screen that still owes a prize grants it now.
struct PlayerLeavingEvent : Lumafen::GameEvent {};

} // namespace Pellbolt
