#include "screens/main/castle/Castle.h"
#include "screens/main/castle/Floor.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// From the ground up, in the order of the table of floors.
constexpr std::array ROOMS{"mine", "forge", "barracks", "mage_tower"};
constexpr float LOWEST_ROW_Y = -428;

} // namespace

Castle& Castle::Build(Object& object) {
    auto& castle = object.Stretch().Add<Castle>();
    AddPicture(object, "castle_grounds", At(0, 0)).catchesPointer = true;
    for (const char* room : ROOMS) {
        Floor& row = object.Spawn(room, [room](Object& each) -> Floor& { return Floor::Build(each, room); });
        At(0, LOWEST_ROW_Y + Floor::SIZE.y * static_cast<float>(castle.listFloor.size()), Floor::SIZE.x, Floor::SIZE.y)
            .ApplyTo(row.Owner());
        castle.listFloor.push_back(&row);
    }

    Object& plate = AddPanel(object, "toast", At(Anchor::BOTTOM, 0, BOTTOM_MARGIN + 56, 680, 96));
    castle.txtName = &AddLabel(plate, "CASTLE", At(-160, 2, 300, 56), HEADING.Tinted(GOLD));
    const Bar level = AddBar(plate, At(160, 2, 300, 48));
    castle.rectLevel = &level.fill;
    castle.rectLevel->fillAmount = 0;
    castle.txtLevel = &level.label;

    castle.AddHeaderAndTabs(HudTab::CASTLE);
    castle.mBtnSetting->SetActive(false);
    return castle;
}

} // namespace Pellbolt::UI
