/*
 * Forwards messages, exceptions, keys and the user's id to the shared CloudSdk, keeping no state
 * and making no check of its own. The functions are inline so that several sources can include
 * them.
 */
#pragma once

#include "services/sdk/CloudSdk.h"

// The cloud service's crash reports.
namespace Utilities::Services::LmFirebase::LmFirebaseCrashlytics {

inline void Log(const std::string& message) {
    Pellbolt::CloudSdk::Instance().LogForCrashes(message);
}

inline void LogException(const std::exception& error) {
    Pellbolt::CloudSdk::Instance().ReportException(error);
}

inline void SetCustomKey(const std::string& key, const std::string& value) {
    Pellbolt::CloudSdk::Instance().SetCrashKey(key, value);
}

inline void SetUserId(const std::string& identifier) {
    Pellbolt::CloudSdk::Instance().SetCrashUserId(identifier);
}

} // namespace Utilities::Services::LmFirebase::LmFirebaseCrashlytics
