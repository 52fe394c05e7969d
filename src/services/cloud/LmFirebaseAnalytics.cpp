/*
 * Cleans, logs and forwards analytics calls to CloudSdk, once Initialize has set the flag that the
 * other methods check. Calls made before that are dropped here without a trace, so whoever wants
 * to keep early events must queue them first.
 */
#include "services/cloud/LmFirebaseAnalytics.h"

#include "core/debug/Debug.h"
#include "services/sdk/CloudSdk.h"

#include <fmt/format.h>

#include <utility>

using namespace Lumafen;
using namespace Pellbolt;

namespace Utilities::Services::LmFirebase {

void LmFirebaseAnalytics::Initialize() {
    if (std::exchange(mInitialized, true))
        return;
    CloudSdk::Instance().EnableAnalyticsCollection();
    // Must follow the setting of mInitialized, or LogEvent would drop the login event.
    LogEvent(CloudSdk::EVENT_LOGIN);
}

void LmFirebaseAnalytics::LogEvent(std::string name, EventParameters parameters) const {
    if (!mInitialized)
        return;
    std::ranges::replace(name, ' ', '_');
    if (parameters.empty())
        Debug::Log("LogEvent_" + name);
    // The parameters are this method's own copy, so renaming them leaves the caller's untouched:
    // "boss level" is sent as "boss_level", while a text value keeps its spaces.
    for (EventParameter& parameter : parameters) {
        std::ranges::replace(parameter.name, ' ', '_');
        const std::string value = std::visit([](const auto& each) { return fmt::to_string(each); }, parameter.value);
        Debug::Log(fmt::format("LogEvent_{}_{}_{}", name, parameter.name, value));
    }
    CloudSdk::Instance().LogEvent(name, parameters);
}

void LmFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) const {
    if (!mInitialized)
        return;
    Debug::Log(fmt::format("SetUserProperty_{}_{}", name, property));
    CloudSdk::Instance().SetUserProperty(name, property);
}

void LmFirebaseAnalytics::SetUserId(const std::string& id) const {
    if (mInitialized)
        CloudSdk::Instance().SetUserId(id);
}

} // namespace Utilities::Services::LmFirebase
