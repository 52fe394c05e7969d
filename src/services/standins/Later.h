#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace Pellbolt::StandIns {

// Runs the steps on the main thread, one a frame, the first in a later frame than this. Any thread may call it.
void Later(std::vector<Engine::Action> steps);

} // namespace Pellbolt::StandIns
