#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class InputField;
class Label;
} // namespace Engine

namespace Pellbolt::UI {

// The form for a gift code. There is no service to check one with, so it opens switched off.
class GiftCodePanel : public PellboltBasePanel {
public:
    static GiftCodePanel& Build(Engine::Object& object);

    void OnInputCode_Changed(const std::string& code);
    void OnBtnPaste_Pressed();
    void OnBtnSubmit_Pressed();

private:
    void OnStart() override;
    void OnEnabled() override;
    void Refuse(std::string reason);

    Engine::InputField* mInputFieldCode = nullptr;
    Engine::Label* mTxtMessage = nullptr;
    Utilities::JustButton* mBtnSubmit = nullptr;
    Utilities::JustButton* mBtnPaste = nullptr;
};

} // namespace Pellbolt::UI
