#pragma once

#include "engine/base/Shared.h"
#include "services/sdk/Task.h"

namespace Utilities::Services::LmFirebase {

// The cloud service's sign-in, which this game is built without: every request ends at once, and nobody is signed in.
class LmFirebaseAuth {
public:
    using Task = Pellbolt::Task;
    using Text = const std::string&;

    static LmFirebaseAuth& Instance() { return Engine::Shared<LmFirebaseAuth>(); }

    bool initialized() const { return false; }
    bool logged() const { return false; }

    void Initialize() {}
    void LogUserInfo() {}
    void SignOut() {}
    void ReloadUser() {}
    void GetUserToken() {}

    Task DeleteUserAsync() { return Task::Finished(); }
    Task SigninAnonymouslyAsync() { return Task::Finished(); }
    Task SigninWithEmailAsync(bool /*fetchProfile*/, Text /*email*/, Text /*password*/) { return Task::Finished(); }
    Task SigninWithEmailCredentialAsync(bool /*fetchProfile*/, Text /*email*/, Text /*password*/) {
        return Task::Finished();
    }
    Task LinkWithEmailCredentialAsync(bool /*fetchProfile*/, Text /*email*/, Text /*password*/) {
        return Task::Finished();
    }
    Task ReauthenticateAsync(bool /*fetchProfile*/, Text /*email*/, Text /*password*/) { return Task::Finished(); }
    Task UnlinkEmailAsync(Text /*email*/, Text /*password*/) { return Task::Finished(); }
};

} // namespace Utilities::Services::LmFirebase
