/*
 * Answers questions about the game's state as JSON. Field maps a key to its current value, read
 * from the save, the battle, the screen or the session. Take gathers the whole list of fields,
 * while Holds and Describe look at a single one. Analytics events are the one thing the report
 * stores itself: they pile up from its construction and are emptied by Take alone.
 */
#include "play/Report.h"

#include "app/CommandLine.h"
#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/scene/Time.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "play/Game.h"
#include "play/Sight.h"
#include "services/standins/StandIns.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Engine;
using Json = nlohmann::ordered_json;

namespace Play {
namespace {

// Also the order of the keys in the output, as ordered_json keeps the order of insertion. The keys
// "top" and "text" are known to Field but not listed here, so Take leaves them out.
constexpr const char* FIELDS[] = {"floor",  "wave",    "cash",  "gold",    "timeScale", "seconds", "panels",
                                  "heroes", "enemies", "texts", "buttons", "objects",   "errors",  "events"};

Json Heroes() {
    Json heroes = Json::array();
    for (const HeroControl* hero : GameplayController::Heroes())
        heroes.push_back({{"id", hero->HeroData()->baseData().id},
                          {"level", hero->HeroData()->Level()},
                          {"rank", hero->HeroData()->Rank()},
                          {"hp", hero->Hp().ToFloat()},
                          {"stage", hero->STAGE()}});
    return heroes;
}

Json Enemies() {
    Json enemies = Json::array();
    if (const GameplayController* battle = GameplayController::Instance())
        for (const EnemyControl* enemy : battle->GetEnemiesForFatalityAll())
            enemies.push_back(
                {{"id", enemy->Definition().id}, {"hp", enemy->Hp().ToFloat()}, {"stage", enemy->STAGE()}});
    return enemies;
}

Json ButtonNames() {
    Json names = Json::array();
    // Only usable buttons are named, so a visible but disabled one is missing from the list.
    for (const Sight::Button& button : Sight().Buttons())
        if (button.IsUsable())
            names.push_back(button.Name());
    return names;
}

// The object itself is not counted: one with two children, of which one has three of its own,
// gives 5.
int CountBeneath(const Object& object) {
    int count = object.ChildCount();
    for (const Object* child : object.Children())
        count += CountBeneath(*child);
    return count;
}

// Null until the save is loaded.
Json Saved(const std::string& key) {
    const Pellbolt::GameData* data = Pellbolt::GameData::Instance();
    if (!data)
        return {};
    if (key == "floor" || key == "wave")
        return key == "floor" ? data->EnemiesGroup().Floor() : data->EnemiesGroup().Wave();
    // Whatever key is not one of the other three ends up as cash, so callers must pass only these
    // four. Cash is given as the game's text for it, not as a number.
    return key == "gold" ? Json(data->CurrenciesGroup().Gold()) : Json(data->CurrenciesGroup().Cash().GetString());
}

} // namespace

Report::Report(const Session& session) : mSession(session) {
    // The handler holds this object's address, so the report must not be moved while it is
    // subscribed.
    Pellbolt::StandIns::OnAnalyticsEvent().Add(this, [this](const std::string& name) { mEvents.push_back(name); });
}

Json Report::Field(const std::string& key) const {
    if (key == "floor" || key == "wave" || key == "cash" || key == "gold")
        return Saved(key);
    if (key == "timeScale")
        return Time::Scale();
    if (key == "seconds")
        return mSession.Seconds();
    if (key == "panels")
        return Game::Panels();
    if (key == "top")
        return Game::TopPanel();
    if (key == "heroes")
        return Heroes();
    if (key == "enemies")
        return Enemies();
    if (key == "texts" || key == "text")
        return Sight().Texts();
    if (key == "buttons")
        return ButtonNames();
    if (key == "objects")
        return CountBeneath(World::Current().Root());
    if (key == "errors")
        return mSession.Errors();
    if (key == "events")
        return mEvents;
    // Reached by any unknown key, so a typing error in a script fails instead of yielding null.
    throw std::runtime_error("there is no field " + key);
}

Json Report::Take() {
    Json state;
    for (const char* key : FIELDS)
        state[key] = Field(key);
    // Cleared only after the loop has copied them, so each event shows up in one Take.
    mEvents.clear();
    return state;
}

// A list of names holds each of its members.
bool Report::Holds(const std::string& key, const std::string& value) const {
    // Handled apart from the list, because Sight itself decides whether a text is shown.
    if (key == "text")
        return Sight().Shows(value);
    const Json field = Field(key);
    // A member must equal the value as a string, so "GameplayPanel" is found among the panels,
    // while the objects in "heroes" and "enemies" never match.
    if (field.is_array())
        return std::ranges::count(field, Json(value)) > 0;
    // Numbers compare with a small tolerance, so a time scale of 1.50001 passes for "1.5".
    if (field.is_number())
        return std::abs(field.get<double>() - Pellbolt::ParseNumber<double>(value)) < 1e-4;
    // What is left is text or null. Cash is therefore compared letter by letter, and null, as
    // before the save is loaded, equals no value.
    return field == value;
}

std::string Report::Describe(const std::string& key) const {
    // Written on one line. Invalid UTF-8 is replaced, since the default would throw and hide the
    // failure being described.
    return Field(key).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Play
