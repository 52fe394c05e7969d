#pragma once

#include "engine/device/Clock.h"
#include "services/sdk/Sdk.h"

#include <string>

namespace Pellbolt {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    Engine::DateTime fireTime; // local
};

// The device's local notifications.
class NotificationSdk : public Sdk<NotificationSdk> {
public:
    static std::unique_ptr<NotificationSdk> Open();

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    // Those that are due and those that have been shown.
    virtual void CancelAll() = 0;
};

} // namespace Pellbolt
