/*
 * Builds the roster page: the hero and name above, a row with rarity and switch button, and the
 * scrolling list of heroes below. The pointers stored here are used unchecked by EditTeam::Init.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/meta/team_screen/EditTeam.h"
#include "screens/meta/team_screen/HeroSlot.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

EditTeam& EditTeam::Build(Object& object) {
    constexpr Color RARITY_TEXT = Color::Rgb(0x7a2fd0);
    constexpr float ROW_Y = 100;
    auto& screen = object.Stretch().Add<EditTeam>();
    AddBackdrop(object);
    AddHalo(object, At(0, 440, 600, 600), SKY);
    screen.anim = &AddHeroOnPedestal(object, At(0, 310), 1.3f);
    screen.txtName = &AddRibbon(object, "", At(0, 206, 480, 104), "ribbon_blue");

    // White, because its lettering is dark.
    Object& plate = AddPanel(object, "bubble", At(-160, ROW_Y + 2, 360, 84));
    // Must stay a direct child of the plate, since ShowNobody and ChangeModel reach the plate as
    // the label's parent.
    screen.txtRarity = &AddLabel(plate, "", Fill(20, 8, 20, 16), SPEECH.Sized(32).Tinted(RARITY_TEXT));
    screen.btnSwitch = &AddButton(object, "btnSwitch", "SWITCH", At(190, ROW_Y, 300, 104), Hue::Green, "icon_swap");

    const List roster = AddList(AddPanel(object, "well", At(0, -312, 700, 700)), Fill(4), 4, 20);
    roster.grid.padding = {20, 20, 20, 20};
    screen.content = &roster.content;
    // The pool's first cell; Init frees it and obtains one cell per hero.
    screen.listHeroSlot = {&roster.content.Spawn("HeroSlot", &HeroSlot::Build)};
    screen.AddHeaderAndTabs(HudTab::HEROES);
    return screen;
}

} // namespace Pellbolt::UI
