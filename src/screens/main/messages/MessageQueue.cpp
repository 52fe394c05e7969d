#include "screens/main/messages/MessageQueue.h"

#include <algorithm>

namespace Pellbolt::UI {

void MessageQueue::Show(Utilities::PanelStack& stack, MessagesPopup& box,
                        std::shared_ptr<MessagesPopup::Message> message) {
    if (std::ranges::count(mMessages, message))
        return;
    mStack = &stack;
    mBox = &box;
    mMessages.push_back(std::move(message));
    // The box counts as hidden while its action runs, so it cannot tell whether it is free.
    if (mMessages.size() == 1)
        ShowHead();
}

void MessageQueue::ShowHead() {
    mStack->PushPanelToTop(mBox);
    mBox->InitMessage(mMessages.front());
    mBox->onDidHide.Add(this, &MessageQueue::OnMessagePopupHidden);
}

void MessageQueue::OnMessagePopupHidden() {
    mBox->onDidHide.Remove(this, &MessageQueue::OnMessagePopupHidden);
    mMessages.pop_front();
    if (!mMessages.empty())
        ShowHead();
}

} // namespace Pellbolt::UI
