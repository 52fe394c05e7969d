#include "game/state/daily/DailyRewardGroup.h"
#include "screens/common/Celebration.h"
#include "screens/main/daily/DailyReward.h"
#include "screens/main/daily/DailySlot.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

DailyReward& DailyReward::Build(Object& object) {
    constexpr int COLUMNS = 3;
    constexpr float SPACING = 16;
    auto& screen = object.Add<DailyReward>();
    const Frame frame = AddPopup(object, {.size = {680, 1120}, .title = "DAILY REWARD", .closeButton = "btnBack"});
    screen.btnBack = frame.close;
    AddLabel(frame.body, "Come back every day for a gift!", At(0, 462, 580, 40), HEADING.Sized(28).Tinted(SKY));

    Object& grid = AddGrid(frame.body, At(0, 32, 620, 800), COLUMNS, SPACING);
    for (int day = 1; day <= DailyRewardGroup::DAY_MAX; ++day)
        screen.listDaily.push_back(&grid.Spawn("Day" + std::to_string(day), &DailySlot::Build));

    // The last day has a row to itself.
    Object& finale = screen.listDaily.back()->Owner();
    finale.SetSize({COLUMNS * (DailySlot::SIZE.x + SPACING) - SPACING, DailySlot::SIZE.y});
    for (const float side : {-1.0f, 1.0f})
        AddIcon(finale, "icon_gift", At(side * 190, -4, 140, 140)).Owner().SetRotation(side * -10);
    AddSparkles(finale, At(0, 0, 560, 200));

    auto& claim = AddButton(frame.body, "btnClaim", "CLAIM", At(0, -456, 380, 116));
    screen.btnClaim = &claim;
    screen.txtClaim = claim.label();
    return screen;
}

} // namespace Pellbolt::UI
