/*
 * Plays the popup sound whenever a panel is about to show, unless its playSound flag is off.
 */
#include "screens/main/hub/PellboltBasePanel.h"

#include "game/content/sound/SoundManager.h"
#include "game/state/constants/SoundIDs.h"

namespace Pellbolt::UI {

void PellboltBasePanel::BeforeShowing() {
    PanelController::BeforeShowing();
    if (playSound)
        SoundManager::Instance().PlaySFX(SoundIDs::SOUND_UI_POPUP_OPEN, false);
}

} // namespace Pellbolt::UI
