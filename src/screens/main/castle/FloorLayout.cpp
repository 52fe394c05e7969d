#include "screens/common/Celebration.h"
#include "screens/main/castle/Floor.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr int PARTS = 3;
// The furniture stands at the left, and the controls in a column at the right.
constexpr float COLUMN_X = 226;

} // namespace

Floor& Floor::Build(Object& object, std::string_view room) {
    auto& row = object.Add<Floor>();
    AddPicture(object, fmt::format("castle_{}", room), At(0, 0));
    for (int part = 0; part < PARTS; ++part)
        row.listAnim.push_back(&AddFigure(object, fmt::format("castle_{}_{}", room, part), At(0, 0), 1, "idle"));
    row.BuildControls();
    row.BuildCover();
    row.imgSelected = &AddPanel(object, "selection", Fill(-4));
    row.imgSelected->SetActive(false);
    return row;
}

void Floor::BuildControls() {
    Object& sign = AddPanel(Owner(), "well", At(COLUMN_X, 0, 204, 228));
    txtName = &AddLabel(sign, "", At(0, 90, 186, 30), CAPTION.Sized(20));
    txtValue = &AddLabel(sign, "", At(0, 54, 186, 46), NUMBER.Sized(36).Tinted(GREEN));
    btnUpgrade = &AddButton(sign, "btnUpgrade", "", At(0, -42, 184, 124), Hue::Gold);
    btnUpgradeCost = &AddLabel(btnUpgrade->Owner(), "", Fill(14, 8, 14, 22), HEADING.Sized(28));

    // Over the upgrade button, so that a tap on another floor never spends.
    btnSelect = &AddPictureButton(Owner(), "btnSelect", {}, Fill());

    nTime = &AddGroup(Owner(), "nTime", At(COLUMN_X, 0));
    const Bar time = AddBar(*nTime, At(0, 8, 184, 36), Hue::Blue);
    imgTimeUpgrade = &time.fill;
    txtTimeUpgrade = &time.label;
    btnFinish = &AddVideoButton(*nTime, "btnFinish", "FINISH", At(0, -60, 184, 88));
    Hover(AddIcon(*nTime, "icon_hammer", At(-150, 64, 76, 76)).Owner());
    nTime->SetActive(false);
}

void Floor::BuildCover() {
    imgLock = &AddPicture(Owner(), "castle_cover", At(0, 0));
    imgLock->catchesPointer = true;
    Object& cover = imgLock->Owner();
    imgTheLock = &AddIcon(cover, "icon_lock", At(0, 46, 104, 104)).Owner();
    textLock = &AddLabel(cover, "", At(0, -50, 370, 56));
    btnUnlock = &AddButton(cover, "btnUnlock", "BUILD", At(0, -58, 260, 96), Hue::Green, "icon_hammer");
    AddNotice(btnUnlock->Owner());
}

} // namespace Pellbolt::UI
