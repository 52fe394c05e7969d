/*
 * Builds the cloud popup: a well of captioned facts above, and below it either the backup and
 * restore buttons or the sign-in prompt. The value labels are left empty here for Refresh to fill.
 */
#include "screens/meta/settings/CloudPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

CloudPanel& CloudPanel::Build(Object& object) {
    auto& panel = object.Add<CloudPanel>();
    AddShade(object);
    const Frame frame = AddPopup(object, {.size = {620, 700}, .title = "CLOUD DATA", .closeButton = "btnBack"});
    panel.btnBack = frame.close;

    Object& facts = AddPanel(frame.body, "well", Across(Anchor::TOP, -260, 340, 40));
    float y = 20;
    // Adds one row and returns its right-hand value label. y drops by 63 before each use, so from
    // 20 the rows land at -43, -106 and so on to -295. The caption names the row first and is
    // moved into the label after that, so these two calls cannot be swapped.
    const auto addFact = [&facts, &y](std::string caption) {
        Object& row = AddGroup(facts, caption, Across(Anchor::TOP, y -= 63, 56, 24));
        AddLabel(row, std::move(caption), Fill(0, 0, 280, 0), BODY.Tinted(MUTED).Left());
        return &AddLabel(row, "", Fill(220, 0, 0, 0), HEADING.Sized(28).Right());
    };
    panel.mTxtUserName = addFact("Player");
    panel.mTxtUserId = addFact("Player id");
    panel.mTxtLastBackup = addFact("Last backup");
    panel.mTxtMissionCleared = addFact("Missions");
    panel.mTxtTotalGold = addFact("Gems");

    // Both groups take the same spot, since Refresh shows one and hides the other.
    constexpr Spot FOOT = Across(Anchor::BOTTOM, 140, 200, 40);
    panel.mFunctionButtons = &AddGrid(frame.body, FOOT);
    panel.mBtnBackup = &AddButton(*panel.mFunctionButtons, "mBtnBackup", "Back up", At(0, 0, 250, 104));
    panel.mBtnRestore = &AddButton(*panel.mFunctionButtons, "mBtnRestore", "Restore", At(0, 0, 250, 104), Hue::Gold);
    panel.mMessageBox = &AddGroup(frame.body, "mMessageBox", FOOT);
    AddLabel(*panel.mMessageBox, "Sign in to keep a copy of your progress.", Fill(0, 0, 0, 120), BODY);
    panel.mBtnLogin = &AddButton(*panel.mMessageBox, "mBtnLogin", "Sign in", At(Anchor::BOTTOM, 0, 56, 300, 104));
    return panel;
}

} // namespace Pellbolt::UI
