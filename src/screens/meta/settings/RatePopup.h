#pragma once

#include "engine/math/Color.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

// Asks the player to rate the game.
class RatePopup : public PellboltBasePanel {
public:
    static RatePopup& Build(Engine::Object& object);

    void BtnRate_Pressed();
    // Lights the stars up to that share of their row.
    void onSwipe(float value);

private:
    void OnStart() override;

    Utilities::SimpleTMPButton* mBtnRate = nullptr;
    Engine::Object* mStarGroup = nullptr;
    Engine::Color mActiveStarColor = Engine::WHITE;
    Engine::Color mInactiveStarColor = Engine::Color::Rgb(0x4a4070);
};

} // namespace Pellbolt::UI
