#pragma once

#include "services/sdk/NotificationSdk.h"

#include <vector>

namespace Pellbolt::StandIns {

// Keeps notifications as a list of what is pending, and shows none.
class NotificationStandIn : public NotificationSdk {
public:
    struct Pending : Notification {
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Send(const Notification& notification, const std::string& channelId) override {
        pending.push_back({notification, channelId});
    }
    void CancelAll() override { pending.clear(); }

    std::vector<NotificationChannel> channels;
    std::vector<Pending> pending;
};

} // namespace Pellbolt::StandIns
