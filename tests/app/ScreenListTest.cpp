/*
 * Opens each listed screen in a new game on floor 12, draws it and leaves it as a player would.
 * One test makes sure that the list misses no panel found in the scene. The other runs once for
 * each name from ScreenNames(), so a screen added there is tested without further work.
 */
#include "play/ScreenList.h"

#include "engine/base/TypeName.h"
#include "play/Arrange.h"
#include "play/Game.h"
#include "play/Sight.h"
#include "screens/main/hub/MainPanel.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Play;

namespace {

TEST(ScreenListTest, ListsEveryPanelOfTheGame) {
    Session session({});
    OpenScreen(session, "GameplayPanel");
    for (const auto* panel : World::Current().Root().FindAll<Utilities::PanelController>(true)) {
        if (panel == Game::Hub())
            continue;
        EXPECT_THAT(ScreenNames(), testing::Contains(TypeName(typeid(*panel))));
    }
}

// A player's way out: the back key, or the one button of a screen that holds on.
void Dismiss(Session& session) {
    session.Send({InputEvent::Kind::Back});
    for (const char* name :
         {"mBtnOpen", "mBtnGoHome", "mBtnYes", "mBtnNoThanks", "ChoiceHeroPopup/btnBack", "RescuePopup/btnRescue"})
        if (const auto button = Sight().Find(name); button && button->IsUsable())
            session.Tap(*button->point);
    session.RunSeconds(0.5);
}

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, OpensDrawsAndClosesWithoutAnError) {
    Session session({});
    ArrangeSave(session, "tutorial", "done");
    ArrangeSave(session, "floor", "12");
    OpenScreen(session, GetParam());
    session.RunSeconds(2);

    const auto panels = World::Current().Root().FindAll<Utilities::PanelController>();
    EXPECT_TRUE(std::ranges::any_of(panels, [](const auto* panel) { return TypeName(typeid(*panel)) == GetParam(); }));
    DrawList quads;
    Stage::OfThisFrame().Draw(quads);
    // A NaN in either number makes the sum NaN, so one check covers both.
    for (const Quad& quad : quads)
        EXPECT_FALSE(std::isnan(quad.corners[0].x + quad.corners[2].y));

    // Closing one screen may bring up another, so this tries up to 40 times.
    for (int tries = 0; tries < 40 && !Game::IsHudOnTop(); ++tries)
        Dismiss(session);
    EXPECT_EQ(Game::TopPanel(), "GameplayPanel");
    EXPECT_EQ(session.Errors(), 0);
}

// Names each test after its screen, so the names must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(ScreenNames()), [](const auto& each) { return each.param; });

} // namespace
