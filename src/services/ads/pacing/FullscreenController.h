#pragma once

#include "engine/scene/Component.h"

namespace Pellbolt {

struct UnlockedNoAds;

// Paces the interstitials that follow a floor's claim. It belongs to the main scene, on an object that stays active.
class FullscreenController : public Engine::Component {
public:
    // Null outside the main scene.
    static FullscreenController* instance();
    static FullscreenController* getInstance() { return instance(); }

    // Shows an interstitial if one is due.
    void ShowFullscreen();
    void ResetTimeCount();
    void UpdateFullscreen(float deltaTime);
    void OnUnlockedNoAds(const UnlockedNoAds& event);

    // While the loading overlay is up the time scale is kept at 0, whatever else sets it.
    bool IsLoadingAd() const { return mLoadingAd; }

    bool isCanShowFullscreen = false;
    bool noAds = false;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    Engine::Routine IEStart();
    Engine::Routine IEShowFullscreen();

    float mTimeShow = 90; // real seconds between two ads
    float mCountTime = 0;
    bool isActive = false;
    bool mLoadingAd = false;
};

} // namespace Pellbolt
