/*
 * Finishes start-up and answers logins through steps queued with Later, so callers get their
 * callbacks after the call has returned. Nobody is ever logged in.
 */
#pragma once

#include "services/sdk/SocialSdk.h"
#include "services/standins/Later.h"
#include "toolkit/extensions/EventExtension.h"

namespace Pellbolt::StandIns {

// A social network that starts, sends nothing, and answers every login with an error.
class SocialStandIn : public SocialSdk {
public:
    void Init(Engine::Action onComplete, std::function<void(bool)> /*onGameShown*/) override {
        Later({[this, onComplete] {
            // Set before the callback, so that code run by onComplete already finds IsInitialized
            // true.
            mInitialized = true;
            Utilities::Raise(onComplete);
        }});
    }
    bool IsInitialized() const override { return mInitialized; }
    void ActivateApp() override {}

    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                  std::function<void(const LoginResult*)> onResult) override {
        Later({[onResult] {
            // The result lives only as long as this step. A receiver that needs it afterwards has
            // to copy it, not keep the pointer.
            const LoginResult result{"This build cannot log in to a social network", false, ""};
            Utilities::Raise(onResult, &result);
        }});
    }
    void LogOut() override {}

    void LogAppEvent(const std::string& /*name*/, std::optional<float> /*valueToSum*/,
                     const EventParameters& /*parameters*/) override {}

private:
    bool mInitialized = false;
};

} // namespace Pellbolt::StandIns
