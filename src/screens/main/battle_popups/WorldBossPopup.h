#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// The gate to the world boss, who mocks those that come too early.
class WorldBossPopup : public PellboltBasePanel {
public:
    static WorldBossPopup& Build(Engine::Object& object);

    // Sets the gate by the present floor. Being const, it is not the Init that the hub runs at start-up.
    void Init() const;
    using PellboltBasePanel::Init;

    void BtnFight_Pressed();

private:
    void OnStart() override;

    Utilities::JustButton* btnFight = nullptr;
    Engine::Label* txtFight = nullptr;
    Engine::Object* imgLock = nullptr;
    Engine::Label* txtInfo = nullptr;
};

} // namespace Pellbolt::UI
