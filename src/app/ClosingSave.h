#pragma once

namespace Pellbolt {

// Where the game's last save, the one it made as it closed, did not reach the disk, throws the refusal that says why.
// The game and the play driver both end with it.
void CheckTheClosingSave();

} // namespace Pellbolt
