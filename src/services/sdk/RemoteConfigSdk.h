#pragma once

#include "services/sdk/Sdk.h"
#include "services/sdk/Task.h"

#include <chrono>
#include <map>
#include <vector>

namespace Pellbolt {

// What the game needs of the cloud service's remote configuration.
class RemoteConfigSdk : public Sdk<RemoteConfigSdk> {
public:
    using Values = std::map<std::string, double>;

    // How the latest fetch went.
    struct FetchInfo {
        enum class Status { None, Pending, Success, Failure };
        enum class FailureReason { None, Throttled, Error };

        Status status = Status::None;
        FailureReason failureReason = FailureReason::None;
        std::string fetchTime;
        std::string throttledEndTime;
    };

    static std::unique_ptr<RemoteConfigSdk> Open();

    virtual void SetDefaults(const Values& defaults) = 0;
    // Values younger than the expiry are not fetched again.
    virtual Task Fetch(std::chrono::seconds cacheExpiry) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void ActivateFetched() = 0;

    // A key that has no value reads as empty, 0 or false.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys(const std::string& prefix) const = 0;
};

} // namespace Pellbolt
