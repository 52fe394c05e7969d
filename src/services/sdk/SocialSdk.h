#pragma once

#include "engine/base/Handle.h"
#include "services/sdk/EventParameters.h"
#include "services/sdk/Sdk.h"

#include <optional>

namespace Pellbolt {

struct LoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// What the game needs of the social network. Its callbacks come on the main thread, and may be left unset.
class SocialSdk : public Sdk<SocialSdk> {
public:
    static std::unique_ptr<SocialSdk> Open();

    virtual void Init(Engine::Action onComplete, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult*)> onResult) = 0;
    virtual void LogOut() = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace Pellbolt
