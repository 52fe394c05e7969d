#pragma once

#include "services/sdk/SocialSdk.h"

namespace Pellbolt {

// Starts the social network's SDK, and logs the player in and out.
class FBManager {
public:
    FBManager() { initSdk(); }

    static FBManager& getInstance() { return Engine::Shared<FBManager>(); }
    static void newInstance() { getInstance(); }

    void initSdk();
    bool isLogin() const { return SocialSdk::Instance().IsLoggedIn(); }
    // Calls back only after a new login that succeeded.
    void logIn(Engine::Action callback);
    void logOut() { SocialSdk::Instance().LogOut(); }

    void OnInitComplete();
    void HandleResult(const LoginResult* result);

private:
    bool mPendingLogin = false;
    Engine::Action mLoginCallback;
};

} // namespace Pellbolt
