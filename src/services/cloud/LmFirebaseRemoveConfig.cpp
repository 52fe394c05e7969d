/*
 * Feeds the balance values in Config from RemoteConfigSdk, first from the defaults set here and
 * again after a successful fetch. Initialize registers the defaults, copies the values and starts
 * the fetch; FetchComplete activates what came and copies once more. The same table of factors
 * drives both the defaults and the copying, so the two cannot drift apart.
 */
#include "services/cloud/LmFirebaseRemoveConfig.h"

#include "core/debug/Debug.h"
#include "services/Config.h"
#include "services/cloud/LmFirebaseManager.h"
#include "services/sdk/RemoteConfigSdk.h"

#include <fmt/format.h>

using namespace Pellbolt;

namespace Utilities::Services::LmFirebase {
namespace {

using Config::RemoteValues;
using FetchInfo = RemoteConfigSdk::FetchInfo;

// Ties a remote key to its default and to the Config field it fills. The member pointer lets one
// loop write different fields.
struct Factor {
    const char* key;
    double fallback;
    float RemoteValues::*field;
};

// A new float factor needs only a row here and its field in RemoteValues, but the array's size
// must grow with it.
constexpr std::array<Factor, 5> FACTORS{{
    {"factor_cost_upgrade_remote", 10, &RemoteValues::factor_cost_upgrade_remote},
    {"factor_hero_upgrade_remote", 10, &RemoteValues::factor_hero_upgrade_remote},
    {"factor_enemy_pow_remote", 5, &RemoteValues::factor_enemy_pow_remote},
    {"factor_enemy_drop_remote", 5, &RemoteValues::factor_enemy_drop_remote},
    {"factor_boss_pow_remote", 1, &RemoteValues::factor_boss_pow_remote},
}};
// Kept out of the table because its field is an int, read with GetLong, while the table's members
// point to floats.
constexpr auto EVOLVE_KEY = "level_can_evolve_remote";
constexpr int EVOLVE_FALLBACK = 50;

void CopyValues() {
    const RemoteConfigSdk& sdk = RemoteConfigSdk::Instance();
    for (const Factor& factor : FACTORS)
        Config::Remote().*factor.field = static_cast<float>(sdk.GetDouble(factor.key));
    Config::Remote().level_can_evolve_remote = static_cast<int>(sdk.GetLong(EVOLVE_KEY));
}

} // namespace

void LmFirebaseRemoveConfig::Initialize() {
    if (std::exchange(mInitialized, true))
        return;
    RemoteConfigSdk::Values defaults{{EVOLVE_KEY, EVOLVE_FALLBACK}};
    // Joins the factors to the evolve default, giving six entries in all, which must be set before
    // CopyValues reads those keys.
    for (const Factor& factor : FACTORS)
        defaults[factor.key] = factor.fallback;
    RemoteConfigSdk::Instance().SetDefaults(defaults);
    DebugLog("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;

    CopyValues();
    // FetchComplete copies fetched values only while this flag is set, so it is raised before the
    // fetch starts.
    Config::Remote().isCheckFeatchRemote = true;
    FetchDataAsync();
}

Task LmFirebaseRemoveConfig::FetchDataAsync() {
    DebugLog("Fetching data...");
    const Task fetch = RemoteConfigSdk::Instance().Fetch(std::chrono::seconds(0));
    // The callback holds its own copy of the task, since it runs after this method has returned.
    return LmFirebaseManager::WaitTask(fetch, [this, fetch] { FetchComplete(fetch); });
}

// Works in two steps: the task's outcome is only logged, while the status that the SDK reports
// decides whether values are activated and copied.
void LmFirebaseRemoveConfig::FetchComplete(const Task& fetchTask) {
    // Completion is tested last because a faulted task counts as completed too, and would
    // otherwise be logged as a success.
    if (fetchTask.IsCanceled())
        DebugLog("Fetch canceled.");
    else if (fetchTask.IsFaulted())
        DebugLog("Fetch encountered an error.");
    else if (fetchTask.IsCompleted())
        DebugLog("Fetch completed successfully!");

    switch (const FetchInfo info = RemoteConfigSdk::Instance().Info(); info.status) {
    case FetchInfo::Status::Pending:
        DebugLog("Latest Fetch call still pending.");
        break;
    case FetchInfo::Status::Failure:
        if (info.failureReason == FetchInfo::FailureReason::Throttled)
            DebugLog("Fetch throttled until " + info.throttledEndTime);
        else if (info.failureReason == FetchInfo::FailureReason::Error)
            DebugLog("Fetch failed for unknown reason");
        break;
    case FetchInfo::Status::Success:
        // Activation comes before CopyValues, which would otherwise read the values that were
        // active before this fetch.
        RemoteConfigSdk::Instance().ActivateFetched();
        DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).", info.fetchTime));
        // With the flag cleared, the fetched values are still activated in the SDK, but Config
        // keeps what it has.
        if (Config::Remote().isCheckFeatchRemote)
            CopyValues();
        break;
    case FetchInfo::Status::None:
        break;
    }
}

void LmFirebaseRemoveConfig::DisplayData() const {
    const RemoteConfigSdk& sdk = RemoteConfigSdk::Instance();
    DebugLog("Current Data:");
    DebugLog("config_test_string: " + sdk.GetString("config_test_string"));
    DebugLog(fmt::format("config_test_int: {}", sdk.GetLong("config_test_int")));
    DebugLog(fmt::format("config_test_float: {}", sdk.GetDouble("config_test_float")));
    DebugLog(fmt::format("config_test_bool: {}", sdk.GetBool("config_test_bool")));
}

void LmFirebaseRemoveConfig::DisplayAllKeys() const {
    // Prints a header and then, indented, each key that the SDK lists for the prefix.
    const auto list = [this](const std::string& header, const std::string& prefix) {
        DebugLog(header);
        for (const std::string& key : RemoteConfigSdk::Instance().Keys(prefix))
            DebugLog("    " + key);
    };
    list("Current Keys:", "");
    list("Keys that begin with config_test_s:", "config_test_s");
}

void LmFirebaseRemoveConfig::DebugLog(const std::string& line) const {
    Lumafen::Debug::Log(line);
}

} // namespace Utilities::Services::LmFirebase
