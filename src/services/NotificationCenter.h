#pragma once

#include "engine/scene/Component.h"
#include "services/sdk/NotificationSdk.h"

namespace Pellbolt {

// Leaves reminders as the player goes away, and takes them back as they return.
class NotificationCenter : public Engine::Component {
public:
    void AddNotification(std::string title, std::string content, Engine::DateTime localTime) const;
    void RegisterNotification() const;

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    NotificationChannel channel{"Corvanta2", "Corvanta 2", "Get Daily and Time Rewards", NotificationImportance::High};
};

} // namespace Pellbolt
