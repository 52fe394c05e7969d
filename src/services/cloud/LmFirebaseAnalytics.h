#pragma once

#include "engine/base/Shared.h"
#include "services/sdk/EventParameters.h"

namespace Utilities::Services::LmFirebase {

// The cloud service's analytics. It does nothing until it is initialised.
class LmFirebaseAnalytics {
public:
    static LmFirebaseAnalytics& Instance() { return Engine::Shared<LmFirebaseAnalytics>(); }

    void Initialize();
    bool initialized() const { return mInitialized; }

    // Spaces in names become underscores.
    void LogEvent(std::string name, Pellbolt::EventParameters parameters = {}) const;
    // With one name and a text or a number, or with a list of each.
    template <class Names, class Values>
    void LogEvent(std::string name, const Names& paramNames, const Values& values) const {
        LogEvent(std::move(name), Pellbolt::MakeParameters(paramNames, values));
    }

    void SetUserProperty(const std::string& name, const std::string& property) const;
    void SetUserId(const std::string& id) const;

private:
    bool mInitialized = false;
};

} // namespace Utilities::Services::LmFirebase
