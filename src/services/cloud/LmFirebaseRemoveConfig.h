#pragma once

#include "engine/base/Shared.h"
#include "services/sdk/Task.h"

namespace Utilities::Services::LmFirebase {

// Copies the balance values of the remote configuration into Config. The game does not start it.
class LmFirebaseRemoveConfig {
public:
    static LmFirebaseRemoveConfig& Instance() { return Engine::Shared<LmFirebaseRemoveConfig>(); }

    // Only the first call does anything.
    void Initialize();
    bool initialized() const { return mInitialized; }
    Pellbolt::Task FetchDataAsync();
    void FetchComplete(const Pellbolt::Task& fetchTask);

    void DisplayData() const;
    void DisplayAllKeys() const;
    void DebugLog(const std::string& line) const;

    bool isFirebaseInitialized = false;

private:
    bool mInitialized = false;
};

} // namespace Utilities::Services::LmFirebase
