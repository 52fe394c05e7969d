#pragma once

#include "toolkit/panels/PanelController.h"

namespace Pellbolt::UI {

// The base of the game's screens and popups: a panel that sounds as it opens.
class PellboltBasePanel : public Utilities::PanelController {
public:
    bool IsActiveOrEnable() const { return IsActiveAndEnabled(); }

    bool playSound = true;

protected:
    void BeforeShowing() override;
};

} // namespace Pellbolt::UI
