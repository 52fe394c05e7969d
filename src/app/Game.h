#pragma once

namespace Pellbolt {

// Wires the layers together in the current world, and starts loading the splash scene.
void StartGame();

} // namespace Pellbolt
