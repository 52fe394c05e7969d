/*
 * Carries a login across the SDK's asynchronous steps, initialising first if need be, with one
 * stored callback that a newer request replaces.
 */
#include "services/social/FBManager.h"

#include "toolkit/extensions/EventExtension.h"

namespace Pellbolt {

void FBManager::initSdk() {
    if (SocialSdk& sdk = SocialSdk::Instance(); sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init([this] { OnInitComplete(); }, [](bool /*gameShown*/) {});
}

void FBManager::logIn(Engine::Action callback) {
    mLoginCallback = std::move(callback);
    SocialSdk& sdk = SocialSdk::Instance();
    if (!sdk.IsInitialized()) {
        mPendingLogin = true;
        initSdk();
    } else if (!sdk.IsLoggedIn()) {
        sdk.LogInWithReadPermissions({}, std::bind_front(&FBManager::HandleResult, this));
    }
}

void FBManager::OnInitComplete() {
    // Cleared first, since logIn() sets it again if the SDK is still not initialised.
    if (std::exchange(mPendingLogin, false))
        logIn(mLoginCallback);
}

void FBManager::HandleResult(const LoginResult* result) {
    // Taken out first, so a failed login drops it and a callback that logs in again can store its
    // own.
    const Engine::Action callback = std::exchange(mLoginCallback, nullptr);
    if (result && result->error.empty() && !result->cancelled && !result->rawResult.empty())
        Utilities::Raise(callback);
}

} // namespace Pellbolt
