/*
 * Runs the gift code form, whose input field doubles as the place for messages. Refuse empties the
 * field and writes a reason over it, and the next change of the text wipes that reason again. On
 * every enabling the form shows "No Connection" and switches off the field and both buttons.
 */
#include "screens/meta/settings/GiftCodePanel.h"

#include "engine/device/Device.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

GiftCodePanel& GiftCodePanel::Build(Object& object) {
    auto& panel = object.Add<GiftCodePanel>();
    AddShade(object);
    const Frame frame = AddPopup(object, {.size = {600, 520}, .title = "GIFT CODE", .closeButton = "btnBack"});
    panel.btnBack = frame.close;
    AddIcon(frame.body, "icon_gift", At(0, 110, 130, 130));
    panel.mInputFieldCode = &AddInputField(frame.body, "mInputFieldCode", "Enter your code", At(0, -20, 500, 88));
    // The message label is a child of the input field and fills it, so a message covers the spot
    // where the code is typed.
    panel.mTxtMessage = &AddLabel(panel.mInputFieldCode->Owner(), "", Fill(16), HEADING.Sized(30).Tinted(RED));
    panel.mBtnPaste =
        &AddButton(frame.body, "mBtnPaste", "Paste", At(Anchor::BOTTOM, -130, 100, 240, 104), Hue::Purple);
    panel.mBtnSubmit = &AddButton(frame.body, "mBtnSubmit", "Submit", At(Anchor::BOTTOM, 130, 100, 240, 104));
    return panel;
}

void GiftCodePanel::OnStart() {
    mInputFieldCode->onValueChanged.Add(this, &GiftCodePanel::OnInputCode_Changed);
    mBtnSubmit->onClick.Add(this, &GiftCodePanel::OnBtnSubmit_Pressed);
    mBtnPaste->onClick.Add(this, &GiftCodePanel::OnBtnPaste_Pressed);
}

void GiftCodePanel::OnEnabled() {
    Refuse("No Connection");
    mBtnSubmit->SetEnable(false);
    mInputFieldCode->interactable = false;
    mBtnPaste->SetEnable(false);
}

// The reason is written where the code was.
void GiftCodePanel::Refuse(std::string reason) {
    // The text is cleared before the message is written: a change event raised by SetText would
    // run OnInputCode_Changed, which empties the message.
    mInputFieldCode->SetText("");
    mInputFieldCode->placeholder->SetActive(false);
    mTxtMessage->text = std::move(reason);
}

void GiftCodePanel::OnInputCode_Changed(const std::string& /*code*/) {
    // Must read the message before the next line clears it. The change that wipes a message
    // therefore keeps the placeholder hidden, and a later one brings it back.
    mInputFieldCode->placeholder->SetActive(mTxtMessage->text.empty());
    mTxtMessage->text.clear();
}

void GiftCodePanel::OnBtnPaste_Pressed() {
    mInputFieldCode->SetText(Device::GetDesktop().Clipboard());
}

void GiftCodePanel::OnBtnSubmit_Pressed() {
    // An empty code and one made of nothing but spaces, tabs or line breaks are both refused.
    if (mInputFieldCode->Text().find_first_not_of(" \t\r\n") == std::string::npos)
        Refuse("You must fill out gift code!");
}

} // namespace Pellbolt::UI
