/*
 * Opens the spinning wheel and the slot machine, whose state at that moment decides which of two
 * popups appears.
 */
#include "game/state/GameData.h"
#include "game/state/luck/SlotMachineGroup.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/luck/SlotMessagePopup.h"
#include "screens/main/luck/SlotPopup.h"
#include "screens/main/luck/SpinningWheel.h"

namespace Pellbolt::UI {

void MainPanel::ShowSpinningWheel() {
    PushPanelToTop(mSpinningWheel);
    mSpinningWheel->Init();
}

void MainPanel::ShowSlotPanel() {
    SlotMachineGroup& machine = GameData().SlotMachineGroup();
    // Either condition alone leads to the message with its timer, and ShowPromptThisSession then
    // stays as it was.
    if (machine.isGameOver() || machine.isCollectFullKeys()) {
        PushPanelToTop(mSlotMessagePopup);
        mSlotMessagePopup->showTimer();
    } else {
        machine.ShowPromptThisSession = true;
        PushPanelToTop(mSlotPopup);
    }
}

} // namespace Pellbolt::UI
