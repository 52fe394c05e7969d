/*
 * Serves the values given to SetDefaults, since Fetch does nothing but record a failure and return
 * a faulted task. The typed getters all go through GetDouble, so they agree on one number per key.
 */
#pragma once

#include "services/sdk/RemoteConfigSdk.h"

#include <fmt/format.h>

namespace Pellbolt::StandIns {

// A remote configuration without a server: every fetch fails, and every key gives its default.
class RemoteConfigStandIn : public RemoteConfigSdk {
public:
    // Replaces the whole set, so keys from an earlier call are gone unless they are given again.
    void SetDefaults(const Values& defaults) override { mValues = defaults; }
    Task Fetch(std::chrono::seconds /*cacheExpiry*/) override {
        mInfo.status = FetchInfo::Status::Failure;
        mInfo.failureReason = FetchInfo::FailureReason::Error;
        return Task::Finished(Task::Status::Faulted, "The stand-in has no server");
    }
    FetchInfo Info() const override { return mInfo; }
    void ActivateFetched() override {}

    // An unknown key gives an empty text here, and 0 or false from the other getters.
    std::string GetString(const std::string& key) const override {
        return mValues.contains(key) ? fmt::to_string(GetDouble(key)) : "";
    }
    // The cast cuts towards zero: a default of 2.9 gives 2, and -2.9 gives -2.
    std::int64_t GetLong(const std::string& key) const override { return static_cast<std::int64_t>(GetDouble(key)); }
    double GetDouble(const std::string& key) const override { return mValues.contains(key) ? mValues.at(key) : 0; }
    bool GetBool(const std::string& key) const override { return GetDouble(key) != 0; }
    std::vector<std::string> Keys(const std::string& prefix) const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : mValues)
            if (key.starts_with(prefix))
                keys.push_back(key);
        return keys;
    }

protected:
    Values mValues;
    FetchInfo mInfo;
};

} // namespace Pellbolt::StandIns
