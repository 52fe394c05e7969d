#pragma once

#include "game/ports/Port.h"

namespace Engine {
class Object;
}

namespace Pellbolt {

// What the ads need of the battle and of the screen hub.
class AdHostPort : public Port<AdHostPort> {
public:
    // Writes GameplayConfig's isWatchingAds.
    virtual void SetWatchingAds(bool /*watching*/) {}
    // Whether the battle controller exists.
    virtual bool HasBattle() const { return false; }

    virtual void ShowAdsLoading() {}
    virtual void HideAdsLoading() {}
    virtual bool IsHudOnTop() const { return false; }
    // The object of the hub's canvas; null without a hub.
    virtual Engine::Object* Canvas() const { return nullptr; }
};

} // namespace Pellbolt
