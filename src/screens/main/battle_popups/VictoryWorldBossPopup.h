#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt::UI {

// The prize for beating the world boss: a chest with an epic hero. Only its button closes it.
class VictoryWorldBossPopup : public PellboltBasePanel {
public:
    static VictoryWorldBossPopup& Build(Engine::Object& object);

    void Init() override { Lock(true); }
    void BtnOpen_Pressed();

private:
    void OnStart() override;

    Utilities::JustButton* mBtnOpen = nullptr;
};

} // namespace Pellbolt::UI
