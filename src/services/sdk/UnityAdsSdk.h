#pragma once

#include "engine/base/Signal.h"
#include "services/sdk/Sdk.h"

#include <string>

namespace Pellbolt {

enum class ShowResult { Failed, Skipped, Finished };

// What the game needs of the network that it reports as "UnityAds". It loads by itself, and every listener hears of
// every placement, on any thread.
class UnityAdsSdk : public Sdk<UnityAdsSdk> {
public:
    static std::unique_ptr<UnityAdsSdk> Open();

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    // An empty placement is the default one.
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> onResult = {}) = 0;

    Engine::Signal<const std::string&> onReady;
    Engine::Signal<const std::string&> onError; // with the message
    Engine::Signal<const std::string&> onStart;
    Engine::Signal<const std::string&, ShowResult> onFinish;
};

} // namespace Pellbolt
