#pragma once

#include "toolkit/panels/PanelController.h"

namespace Pellbolt::UI {

// The base of the game's screens and popups: a panel that sounds as it opens.
class PellboltBasePanel : public Utilities::PanelController {
public:
    bool IsActiveOrEnable() const { return IsActiveAndEnabled(); }
    bool IsOnTop() const { return ParentPanel() && ParentPanel()->TopPanel() == this; }

    bool playSound = true;

protected:
    void BeforeShowing() override;
    // Closes this very panel, without what an override of Back adds. False when it is locked, covered or closed.
    bool Close() { return IsOnTop() && PanelController::Back(); }
};

} // namespace Pellbolt::UI
