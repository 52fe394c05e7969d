/*
 * Hands a short text to the main panel's warning tooltip, along with the control's object.
 */
#include "screens/common/Toast.h"

#include "screens/main/hub/MainPanel.h"

namespace Pellbolt::UI {

void ShowToast(const Engine::Component& control, std::string text) {
    MainPanel::instance()->ShowWarningTooltip(control.Owner(), {std::move(text)});
}

} // namespace Pellbolt::UI
