/*
 * Fills a reusable popup from a message, offering a button for each action the message has.
 * Closing records a choice, and the matching action runs only after the popup has been hidden,
 * while the additional action runs at the press. Once hidden, the popup holds an empty message
 * until the next InitMessage.
 */
#include "screens/main/messages/MessagesPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;

namespace Pellbolt::UI {

std::shared_ptr<MessagesPopup::Message> MessagesPopup::LockFeatureMessage() {
    // The yes action does nothing but has to be there, because Offer hides a button without an
    // action.
    return std::make_shared<Message>(Message{.title = "MESSAGE",
                                             .content = "THIS FEATURE IS NOT UNLOCKED!",
                                             .yesAction = [] {},
                                             .yesActionLabel = "OK",
                                             .popupSize = {800, 400},
                                             .allowIgnore = true});
}

void MessagesPopup::InitMessage(std::shared_ptr<Message> message) {
    mMessage = std::move(message);
    const Message& shown = *mMessage;
    if (!shown.title.empty())
        mTxtTitle->text = shown.title;
    if (!shown.content.empty())
        mTxtContent->text = shown.content;
    mTxtContent->alignment = shown.contentAignment;

    Offer(mBtnYes, bool(shown.yesAction), shown.yesActionLabel, "YES", &MessagesPopup::OnBtnYes_Pressed);
    Offer(mBtnNo, bool(shown.noAction), shown.noActionLabel, "NO", &MessagesPopup::OnBtnNo_Pressed);
    Offer(mBtnAdditionalDo, bool(shown.additionalAction), shown.additionalActionLabel, "DO SOMETHING",
          &MessagesPopup::OnBtnAdditionalDo_Pressed);
    // A size of zero means that the message has no wish, and the popup keeps the size it has.
    if (shown.popupSize != Vec2{})
        mMainRect->SetSize(shown.popupSize);
    Arrange();
    btnBack->SetActive(shown.allowIgnore);
    Lock(shown.lockPopup);
}

void MessagesPopup::Offer(Utilities::SimpleTMPButton* button, bool offered, const std::string& label,
                          const char* usualLabel, void (MessagesPopup::*handler)()) {
    // The buttons serve one message after another; without clearing, each new message would add a
    // further call per press.
    button->onClick.Clear();
    button->SetActive(offered);
    if (!offered)
        return;
    button->onClick.Add(this, handler);
    button->labelTMP()->text = label.empty() ? usualLabel : label;
}

void MessagesPopup::OnBtnAdditionalDo_Pressed() {
    // A copy, since the action may put a new message into this popup and so destroy the one that
    // holds it.
    if (const Action action = mMessage->additionalAction)
        action();
}

bool MessagesPopup::Back() {
    return mMessage->allowIgnore && Close(Choice::Ignore);
}

bool MessagesPopup::Close(Choice choice) {
    // Once the popup is off the stack, a late press can no longer change the recorded choice.
    if (!IsOnStack())
        return false;
    Lock(false);
    // Set before going back, because AfterHiding reads it to pick the action.
    mCurrentChoice = choice;
    return PellboltBasePanel::Back();
}

void MessagesPopup::AfterHiding() {
    PellboltBasePanel::AfterHiding();
    // The message is swapped out before its action runs, so the action may call InitMessage; the
    // local pointer keeps the old message alive meanwhile.
    const auto closed = std::exchange(mMessage, std::make_shared<Message>());
    if (mCurrentChoice == Choice::Yes && closed->yesAction)
        closed->yesAction();
    else if (mCurrentChoice == Choice::No && closed->noAction)
        closed->noAction();
}

} // namespace Pellbolt::UI
