#pragma once

#include "services/sdk/SocialSdk.h"

// The social network's app events. They are dropped until its SDK is initialised.
namespace Pellbolt::FBServices {

inline void LogEvent(const std::string& name, std::optional<float> valueToSum = {}) {
    if (SocialSdk& sdk = SocialSdk::Instance(); sdk.IsInitialized())
        sdk.LogAppEvent(name, valueToSum, {});
}

// With one name and a text or a number, or with a list of each.
template <class Names, class Values>
void LogEvent(const std::string& name, const Names& paramNames, const Values& values) {
    if (SocialSdk& sdk = SocialSdk::Instance(); sdk.IsInitialized())
        sdk.LogAppEvent(name, {}, MakeParameters(paramNames, values));
}

} // namespace Pellbolt::FBServices
