/*
 * Builds the bottom row of tabs and switches each between open and locked. OpenFor compares the
 * player's floor with the tab's own, and Close locks it whatever the floor; both end in Show,
 * which sets all the parts together.
 */
#include "screens/common/HudTab.h"

#include "engine/assets/Sprites.h"
#include "theme/Columns.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr int COLUMNS = 3;
constexpr float TEXT_X = 40;
constexpr float TITLE_Y = 5;
constexpr float TITLE_Y_OVER_HINT = 17;

} // namespace

Object& HudTab::AddRow(Object& parent, Vec2 edge) {
    Object& row = AddGroup(parent, "Tabs", Across(edge, ROW_HEIGHT / 2 - 4, ROW_HEIGHT - 12, 4));
    // The sill catches presses that land between the tabs.
    AddPicture(row, "hud_sill", Fill(-8, -10, -8, -4)).catchesPointer = true;
    return row;
}

HudTab& HudTab::Add(Object& row, const Look& look) {
    Utilities::JustButton& button = AddPictureButton(row, look.name, look.face, Column(look.column, COLUMNS, 4));
    button.mGreySprite = Sprites::Get("hud_tab_locked");
    Object& face = button.Owner();
    auto& tab = face.Add<HudTab>();
    tab.mButton = &button;
    tab.mFloor = look.floor;
    // Icon and lock nearly share a place, as only one of them shows at a time.
    tab.mIcon = &AddIcon(face, look.icon, At(-62, 9, 84, 84));
    tab.mLock = &AddIcon(face, "icon_lock", At(-58, 5, 56, 56));
    tab.mTitle = &AddLabel(face, look.title, At(TEXT_X, TITLE_Y, 120, 40), HEADING.Sized(28));
    tab.mHint =
        &AddLabel(face, fmt::format("LEVEL {}", look.floor), At(TEXT_X, -13, 120, 28), CAPTION.Sized(20).Tinted(GOLD));
    // Floor 0 is below that of any Look defined here, so the tab starts locked with its hint.
    tab.OpenFor(0);
    return tab;
}

bool HudTab::IsOpen() const {
    // The icon's active state doubles as the open flag, so hiding it elsewhere would make the tab
    // count as locked.
    return mIcon->IsActive();
}

void HudTab::OpenFor(int floor) {
    // At floor 5, HEROES (3) is open and CASTLE (6) shows "LEVEL 6".
    Show(floor >= mFloor, floor < mFloor);
}

void HudTab::Show(bool open, bool withHint) {
    mButton->SetEnable(open);
    mIcon->SetActive(open);
    mLock->SetActive(!open);
    mHint->SetActive(withHint);
    mTitle->color = open ? WHITE : MUTED;
    // The title moves up from 5 to 17 to make room for the hint.
    mTitle->Owner().SetOffset(WithY(mTitle->Owner().Offset(), withHint ? TITLE_Y_OVER_HINT : TITLE_Y));
}

} // namespace Pellbolt::UI
