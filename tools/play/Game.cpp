/*
 * Gives the player tools read access to the running game through its global instances. Before the
 * save or the battle exists, Data throws, while the others answer with 0, null or nothing.
 */
#include "play/Game.h"

#include "engine/base/TypeName.h"
#include "game/state/floors/EnemiesGroup.h"
#include "screens/main/hub/MainPanel.h"

using namespace Pellbolt;

namespace Play::Game {

GameData& Data() {
    if (!GameData::Instance())
        throw std::runtime_error("the game has not started yet");
    return *GameData::Instance();
}

int Floor() {
    return GameData::Instance() ? Data().EnemiesGroup().Floor() : 0;
}

UI::MainPanel* Hub() {
    UI::MainPanel* hub = UI::MainPanel::instance();
    // A hub that exists but is not initialized counts as no battle yet.
    return hub && hub->Initialized() ? hub : nullptr;
}

std::vector<std::string> Panels() {
    std::vector<std::string> names;
    // Dereferencing the panel inside typeid gives its actual class, not the base.
    if (const UI::MainPanel* hub = Hub())
        for (const Utilities::PanelController* panel : hub->Panels())
            names.push_back(Engine::TypeName(typeid(*panel)));
    return names;
}

std::string TopPanel() {
    const std::vector<std::string> names = Panels();
    return names.empty() ? "" : names.back();
}

} // namespace Play::Game
