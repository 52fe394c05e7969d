#pragma once

#include "game/state/GameData.h"

#include <string>
#include <vector>

namespace Pellbolt::UI {
class MainPanel;
}

// Looks into the running game. Nothing here changes it.
namespace Play::Game {

// Throws before the save is loaded.
Pellbolt::GameData& Data();
// 0 before the save is loaded.
int Floor();
// Null before the battle.
Pellbolt::UI::MainPanel* Hub();
// The class names of the hub's open panels, bottom first; none before the battle.
std::vector<std::string> Panels();
// Empty before the battle.
std::string TopPanel();
inline bool IsHudOnTop() {
    return TopPanel() == "GameplayPanel";
}

} // namespace Play::Game
