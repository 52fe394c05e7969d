#pragma once

#include "services/sdk/EventParameters.h"
#include "services/sdk/Sdk.h"
#include "services/sdk/Task.h"

#include <exception>

namespace Pellbolt {

// What the game needs of the analytics and crash-reporting service.
class CloudSdk : public Sdk<CloudSdk> {
public:
    static std::unique_ptr<CloudSdk> Open();

    static constexpr const char* EVENT_LOGIN = "login";

    // Once the task has completed, IsAvailable tells what it found.
    virtual Task CheckAndFixDependencies() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void OpenDefaultApp() = 0;

    virtual void EnableAnalyticsCollection() = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void LogForCrashes(const std::string& message) = 0;
    virtual void ReportException(const std::exception& error) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    virtual void SetCrashUserId(const std::string& id) = 0;
};

} // namespace Pellbolt
