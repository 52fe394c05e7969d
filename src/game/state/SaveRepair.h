#pragma once

namespace Pellbolt {

class GameData;

// Brings every value of a freshly loaded save into the range that the rules can work with, and logs what it changed.
// A save that the game itself wrote is left as it is.
void RepairSave(GameData& data);

} // namespace Pellbolt
