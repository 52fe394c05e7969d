/*
 * Connects the button that releases the lock set by Init, closes the popup and, if that succeeds,
 * returns to normal play.
 */
#include "screens/main/battle_popups/LoseWorldBossPopup.h"

#include "battle/controller/GameplayController.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {

void LoseWorldBossPopup::OnStart() {
    mBtnGoHome->onClick.Add(this, &LoseWorldBossPopup::BtnGoHome_Pressed);
}

void LoseWorldBossPopup::BtnGoHome_Pressed() {
    Lock(false);
    if (Close())
        GameplayController::Instance()->PlayNormal();
}

} // namespace Pellbolt::UI
