#pragma once

#include "engine/scene/Object.h"
#include "services/ads/framework/AdProvider.h"

namespace Pellbolt {

// Prepares IronSource, and makes the handlers of its units; each of those initialises the SDK for its kind of ad.
class IronSourceAdapter {
public:
    // The object is the one that carries the SDK's events, and lasts as long as the game.
    IronSourceAdapter(std::string appId, Engine::Object& gameObject);
    static IronSourceAdapter& getInstance(const std::string& appId, Engine::Object& gameObject);

    std::unique_ptr<Lumafen::AdInterstitialHandler> getInterstitial() const;
    std::unique_ptr<Lumafen::AdRewardVideoHandler> getRewardVideo() const;
    Engine::Object& getGameObject() const { return mGameObject; }
    const std::string& getAppId() const { return mAppId; }

private:
    Engine::Object& mGameObject;
    std::string mAppId;
};

} // namespace Pellbolt
