#pragma once

#include "engine/scene/Object.h"
#include "services/ads/framework/AdProvider.h"

namespace Pellbolt {

// Starts the Audience Network, and makes the handlers of its units.
class FBAudienceAdapter {
public:
    // The object is the one that ads are registered with, and lasts as long as the game.
    explicit FBAudienceAdapter(Engine::Object& gameObject);
    static FBAudienceAdapter& getInstance(Engine::Object& gameObject);

    std::unique_ptr<Lumafen::AdBannerHandler> getBanner() const;
    std::unique_ptr<Lumafen::AdInterstitialHandler> getInterstitial() const;
    std::unique_ptr<Lumafen::AdRewardVideoHandler> getRewardVideo() const;
    Engine::Object& getGameObject() const { return mGameObject; }

private:
    Engine::Object& mGameObject;
};

} // namespace Pellbolt
