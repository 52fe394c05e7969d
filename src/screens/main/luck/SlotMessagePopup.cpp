/*
 * Runs one popup in two modes, which promptPlay and showTimer select. While the timer shows,
 * OnUpdate asks the slot machine for the remaining seconds and switches to the prompt when they
 * run out. The button closes the popup in both modes.
 */
#include "screens/main/luck/SlotMessagePopup.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/luck/SlotMachineGroup.h"
#include "screens/main/hub/MainPanel.h"
#include "toolkit/text/TimeHelper.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {

void SlotMessagePopup::OnStart() {
    mBtnPlayOrOk->onClick.Add(this, &SlotMessagePopup::BtnPlayOrOk_Pressed);
}

void SlotMessagePopup::promptPlay() {
    SetType(PROMPT);
    mSlotAnimation->Play("idle_1", true);
    mTxtBtnCaptain->text = "Play Now";
    mTxtMessage->text = "Spin the Wheel for HUGE\nRewards!";
}

void SlotMessagePopup::showTimer() {
    SetType(TIMER);
    mSlotAnimation->Clear();
    mSlotAnimation->Play("idle_2", true);
    mTxtBtnCaptain->text = "Ok";
    mTxtMessage->text = "It's Closed Now. Come Back In";
}

void SlotMessagePopup::SetType(PopupType type) {
    mPopupType = type;
    mTxtTimer->SetActive(type == TIMER);
    mFxIdle->SetActive(type == PROMPT);
}

void SlotMessagePopup::OnUpdate() {
    if (mPopupType != TIMER)
        return;
    const std::int64_t seconds = GameData::Instance()->SlotMachineGroup().getRemainSeconds();
    // promptPlay changes the type, so the next update returns early and the prompt is set up once.
    if (seconds <= 0)
        promptPlay();
    else if (std::exchange(mShownSeconds, seconds) != seconds)
        mTxtTimer->text = Utilities::TimeHelper::FormatHHMMss(static_cast<double>(seconds), false);
}

void SlotMessagePopup::BtnPlayOrOk_Pressed() {
    // The slot panel opens only if Close reports success, and then only from the prompt.
    if (Close() && mPopupType == PROMPT)
        MainPanel::instance()->ShowSlotPanel();
}

} // namespace Pellbolt::UI
