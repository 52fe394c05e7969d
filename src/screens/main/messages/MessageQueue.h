#pragma once

#include "screens/main/messages/MessagesPopup.h"

#include <deque>

namespace Pellbolt::UI {

// Shows messages in one box, each after the one before has closed and its action has run.
class MessageQueue : public Engine::Tracked {
public:
    // The stack and the box are the owner's, and the same in every call. A message that is waiting already is ignored.
    void Show(Utilities::PanelStack& stack, MessagesPopup& box, std::shared_ptr<MessagesPopup::Message> message);

private:
    void ShowHead();
    void OnMessagePopupHidden();

    Utilities::PanelStack* mStack = nullptr;
    MessagesPopup* mBox = nullptr;
    std::deque<std::shared_ptr<MessagesPopup::Message>> mMessages; // the first is on display
};

} // namespace Pellbolt::UI
