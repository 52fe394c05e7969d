#pragma once

#include "engine/scene/Anchor.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

// The message box: a title, a text and up to three buttons. Its owner feeds it through a MessageQueue.
class MessagesPopup : public PellboltBasePanel {
public:
    // A button shows only if it has an action. An empty text or size keeps that of the message before.
    struct Message {
        std::string title;
        std::string content;
        Engine::Action yesAction; // these two run once the box has closed
        Engine::Action noAction;
        Engine::Action additionalAction; // and this one at once, leaving it open
        std::string yesActionLabel;
        std::string noActionLabel;
        std::string additionalActionLabel;
        Engine::Vec2 popupSize; // narrowed to fit the screen
        bool allowIgnore = false;
        bool lockPopup = false;
        Engine::Vec2 contentAignment = Engine::Anchor::CENTER;
    };
    enum class Choice { Ignore, Yes, No };

    static MessagesPopup& Build(Engine::Object& object);
    static std::shared_ptr<Message> LockFeatureMessage();

    void InitMessage(std::shared_ptr<Message> message);
    void OnBtnYes_Pressed() { Close(Choice::Yes); }
    void OnBtnNo_Pressed() { Close(Choice::No); }
    void OnBtnAdditionalDo_Pressed();
    bool Back() override;

private:
    void OnEnabled() override { mCurrentChoice = Choice::Ignore; }
    void AfterHiding() override;
    void Offer(Utilities::SimpleTMPButton* button, bool offered, const std::string& label, const char* usualLabel,
               void (MessagesPopup::*handler)());
    void Arrange();
    bool Close(Choice choice);

    Engine::Object* mMainRect = nullptr;
    Engine::Label* mTxtTitle = nullptr;
    Engine::Label* mTxtContent = nullptr;
    Utilities::SimpleTMPButton* mBtnYes = nullptr;
    Utilities::SimpleTMPButton* mBtnNo = nullptr;
    Utilities::SimpleTMPButton* mBtnAdditionalDo = nullptr;
    Choice mCurrentChoice = Choice::Ignore;
    std::shared_ptr<Message> mMessage = std::make_shared<Message>();
};

} // namespace Pellbolt::UI
