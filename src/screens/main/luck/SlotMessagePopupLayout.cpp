/*
 * Builds the popup and fills the pointers that its other methods use without a null check. The
 * message and timer labels start empty, because promptPlay, showTimer and OnUpdate write them.
 */
#include "screens/common/Celebration.h"
#include "screens/main/luck/SlotMessagePopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

SlotMessagePopup& SlotMessagePopup::Build(Object& object) {
    constexpr float MACHINE_Y = 140;
    auto& popup = object.Add<SlotMessagePopup>();
    const Frame frame = AddPopup(object, {.size = {640, 820}, .title = "SLOTS", .closeButton = "btnBack"});
    // Not a field of SlotMessagePopup itself but an inherited one.
    popup.btnBack = frame.close;
    popup.mFxIdle = &AddHalo(frame.body, At(0, MACHINE_Y, 520, 520));
    // The figure stands at 140 - 170 = -30, so changing MACHINE_Y moves it and the halo together.
    popup.mSlotAnimation = &AddFigure(frame.body, "slot_machine", At(0, MACHINE_Y - 170));
    popup.mTxtMessage = &AddLabel(frame.body, "", At(0, -110, 570, 110), HEADING.Sized(34).Wrapped());
    popup.mTxtTimer = &AddLabel(frame.body, "", At(0, -180, 400, 76), NUMBER.Sized(60));
    auto& button = AddButton(frame.body, "mBtnPlayOrOk", "Ok", At(Anchor::BOTTOM, 0, 105, 340, 112));
    popup.mBtnPlayOrOk = &button;
    popup.mTxtBtnCaptain = button.labelTMP();
    return popup;
}

} // namespace Pellbolt::UI
