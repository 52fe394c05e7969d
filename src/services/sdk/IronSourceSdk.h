#pragma once

#include "engine/base/Signal.h"
#include "services/sdk/Sdk.h"

#include <string>

namespace Engine {
class Object;
}

namespace Pellbolt {

// What the game needs of IronSource. It loads videos by itself, and its events concern no placement in particular.
class IronSourceSdk : public Sdk<IronSourceSdk> {
public:
    using TextSignal = Engine::Signal<const std::string&>;

    struct RewardedEvents {
        Engine::Signal<> opened;
        Engine::Signal<> closed;
        Engine::Signal<bool> availabilityChanged;
        Engine::Signal<> started;
        Engine::Signal<> ended;
        TextSignal rewarded; // with the placement
        TextSignal showFailed;
        Engine::Signal<const std::string&, const std::string&> loadFailedDemandOnly;
    };

    struct InterstitialEvents {
        Engine::Signal<> ready;
        TextSignal loadFailed;
        Engine::Signal<> showSucceeded;
        TextSignal showFailed;
        Engine::Signal<> clicked;
        Engine::Signal<> opened;
        Engine::Signal<> closed;
    };

    static std::unique_ptr<IronSourceSdk> Open();

    // Has the events delivered through that scene object, on the main thread.
    virtual void AttachEvents(Engine::Object& receiver) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool debug) = 0;
    virtual void Init(const std::string& appKey, const std::string& adUnit) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    RewardedEvents rewardedEvents;
    InterstitialEvents interstitialEvents;
};

} // namespace Pellbolt
