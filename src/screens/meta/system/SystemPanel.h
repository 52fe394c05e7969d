#pragma once

#include "screens/main/messages/MessageQueue.h"

namespace Pellbolt::UI {

class DisplayFPS;

// What lies over the hub and needs nothing of it: a message box of its own, and the frame rate.
class SystemPanel : public Utilities::PanelController {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    // A canvas of its own, beside the hub's.
    static SystemPanel& Build(Engine::Object& object);
    // Null outside the main scene.
    static SystemPanel* Instance();

    void ShowMessagePopup(std::shared_ptr<MessagesPopup::Message> message);
    // Offers to mail a report of an exception, and then only to quit.
    void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type);
    void OnShowFPS(bool show);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    MessagesPopup* mMessagePopup = nullptr;
    DisplayFPS* mDisplayFPS = nullptr;
    MessageQueue mMessageQueue;
};

} // namespace Pellbolt::UI
