#pragma once

#include "services/sdk/CloudSdk.h"
#include "services/standins/StandIns.h"

namespace Pellbolt::StandIns {

// A cloud service that is always there, and sends nothing anywhere. Events go to whoever listens on this computer.
class CloudStandIn : public CloudSdk {
public:
    Task CheckAndFixDependencies() override { return Task::Finished(); }
    bool IsAvailable() const override { return true; }
    void OpenDefaultApp() override {}

    void EnableAnalyticsCollection() override {}
    void LogEvent(const std::string& name, const EventParameters& /*parameters*/) override {
        OnAnalyticsEvent().Raise(name);
    }
    void SetUserId(const std::string& /*id*/) override {}
    void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}

    void LogForCrashes(const std::string& /*message*/) override {}
    void ReportException(const std::exception& /*error*/) override {}
    void SetCrashKey(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetCrashUserId(const std::string& /*id*/) override {}
};

} // namespace Pellbolt::StandIns
