#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt::UI {

// Tells that the world boss got away. Only its button, which leads back to the floors, closes it.
class LoseWorldBossPopup : public PellboltBasePanel {
public:
    static LoseWorldBossPopup& Build(Engine::Object& object);

    void Init() override { Lock(true); }
    void BtnGoHome_Pressed();

private:
    void OnStart() override;

    Utilities::JustButton* mBtnGoHome = nullptr;
};

} // namespace Pellbolt::UI
