#include "screens/common/Celebration.h"
#include "screens/main/battle_popups/SecondChancePanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

SecondChancePanel& SecondChancePanel::Build(Object& object) {
    auto& panel = object.Add<SecondChancePanel>();
    // It opens by itself in the thick of a fight, where a stray tap would close it again.
    const Frame frame = AddPopup(
        object, {.size = {650, 700}, .title = "SECOND CHANCE", .closeButton = "btnBack", .catchTouches = true});
    panel.btnBack = frame.close;
    AddHalo(frame.body, At(0, 90, 440, 440));
    Hover(AddPanel(frame.body, "winged_heart", At(0, 100)), 18);
    AddLabel(frame.body, "Bring all your fallen heroes back to the fight!", At(0, -100, 520, 100),
             HEADING.Sized(34).Wrapped());

    auto& gold = AddPriceButton(frame.body, "mBtnGold", "", "i_gem_1", At(-144, -240, 270, 116));
    gold.labelTMPCost()->text = std::to_string(panel.mGoldBuy);
    panel.mBtnGold = &gold;
    panel.mBtnFree = &AddVideoButton(frame.body, "mBtnFree", "Free", At(144, -240, 270, 116));
    AddShine(*panel.mBtnFree);
    return panel;
}

} // namespace Pellbolt::UI
