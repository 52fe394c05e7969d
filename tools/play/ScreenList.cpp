#include "play/ScreenList.h"

#include "play/Game.h"
#include "screens/main/hub/MainPanel.h"

using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace Play {
namespace {

constexpr double START_UP_SECONDS = 10;

struct Opener {
    std::string_view name;
    void (*open)(MainPanel& hub);
};

// clang-format off
const Opener OPENERS[] = {
    // The battle
    {"GameplayPanel", [](MainPanel& hub) { hub.ShowGameplayPanel(); }},
    {"MessagesPopup", [](MainPanel& hub) { hub.ShowMessagePopup(MessagesPopup::LockFeatureMessage()); }},

    // The end of a floor, and offers

    // Gifts and luck

    // Castle, shop and settings

    // The team
};
// clang-format on

} // namespace

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const Opener& opener : OPENERS)
        names.emplace_back(opener.name);
    return names;
}

void OpenScreen(Session& session, const std::string& name) {
    const Opener* opener = std::ranges::find(OPENERS, name, &Opener::name);
    if (opener == std::end(OPENERS))
        throw std::runtime_error("there is no such screen");
    if (!session.RunUntil([] { return Game::Hub() != nullptr; }, START_UP_SECONDS))
        throw std::runtime_error("the battle has not begun");
    opener->open(*Game::Hub());
    session.RunFrames(1);
}

} // namespace Play
