#pragma once

#include "core/hub/GameEvent.h"

namespace Pellbolt {

// A full save did not reach the disk. It is tried again at the next one.
struct SaveFailedEvent : Lumafen::GameEvent {};

} // namespace Pellbolt
