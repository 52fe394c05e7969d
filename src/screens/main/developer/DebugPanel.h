#pragma once

#include "engine/math/Color.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class InputField;
}

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

// Lets a developer tune the tap meter while the game runs.
class DebugPanel : public PellboltBasePanel {
public:
    // One field for each level of the meter.
    using Row = std::vector<Engine::InputField*>;

    static DebugPanel& Build(Engine::Object& object);

    // Applies nothing unless every field holds a number.
    void BtnApply_Pressed();
    Utilities::SimpleTMPButton& CreateButton(const std::string& name, Engine::Color buttonColor,
                                             Engine::Action doSomething);

private:
    void OnStart() override;

    Utilities::SimpleTMPButton* mBtnApply = nullptr;
    Row mPointsPerTapInput;
    Row mLevelsTapLimitInput;
    Row mLevelsPointDownInput;
    Row mLevelsSpeedPointInput;
    Engine::Object* mButtonContainer = nullptr;
    Utilities::SimpleTMPButton* mButton = nullptr;
};

} // namespace Pellbolt::UI
