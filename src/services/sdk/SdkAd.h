#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vec.h"

#include <string>
#include <vector>

namespace Pellbolt {

using TextCallback = std::function<void(const std::string&)>;

// What an SDK may say about an ad, on any thread. Each network uses some of them, and any may be left unset.
struct AdCallbacks {
    Engine::Action loaded;
    TextCallback failed; // with the error; also after a show, where a network has no `failedToShow`
    TextCallback failedToShow;
    Engine::Action opened;
    Engine::Action clicked;
    Engine::Action finishedClick;
    Engine::Action earned;
    Engine::Action rewardFailed;
    Engine::Action willClose;
    Engine::Action closed;
};

struct AdRequest {
    std::vector<std::string> testDevices;
};

// An SDK's object for one placement. It is shared, since the SDK holds on to it while callbacks are due: its owner may
// replace it from inside one of them.
class SdkAd {
public:
    virtual ~SdkAd() = default;

    virtual void Load(const AdRequest& request = {}) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // No callback follows.
    virtual void Destroy() = 0;

    AdCallbacks on;
};

enum class BannerEdge { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// An SDK's banner view.
class SdkBanner : public SdkAd {
public:
    virtual void ShowAt(BannerEdge edge) = 0;
    virtual void MoveTo(Engine::Vec2 position) = 0;
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

} // namespace Pellbolt
