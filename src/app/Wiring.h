#pragma once

namespace Pellbolt {

// Connects the ports and hooks through which the lower layers reach the battle and the screens.
void WireLayers();

} // namespace Pellbolt
