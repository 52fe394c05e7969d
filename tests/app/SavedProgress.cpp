/*
 * Gathers the running game's progress into one JSON value, which the save tests compare with ==.
 */
#include "app/SavedProgress.h"

#include "game/state/GameState.h"
#include "play/Game.h"

#include <nlohmann/json.hpp>

nlohmann::json Progress() {
    Pellbolt::GameData& data = Play::Game::Data();
    nlohmann::json progress = {{"floor", data.EnemiesGroup().Floor()},
                               {"gold", data.CurrenciesGroup().Gold()},
                               {"cash", data.CurrenciesGroup().Cash().GetString()}};
    // The first push_back turns "heroes" into an array; without an owned hero the key is absent.
    for (const Pellbolt::HeroData* hero : data.HeroesGroup().GetListHeroesOwned())
        progress["heroes"].push_back({hero->baseData().id, hero->Level(), hero->Rank()});
    return progress;
}
