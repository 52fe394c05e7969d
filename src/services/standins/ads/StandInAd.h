#pragma once

#include "services/sdk/SdkAd.h"
#include "services/standins/ads/AdScript.h"

#include <memory>

namespace Pellbolt::StandIns {

// An ad object of the two networks that have such objects. As a banner it only takes up room: nothing is drawn.
class StandInAd : public SdkBanner, public std::enable_shared_from_this<StandInAd> {
public:
    enum class Kind { Banner, Interstitial, Video };

    StandInAd(AdFace face, Kind kind, float height = 0) : mFace(face), mKind(kind), mHeight(height) {}

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded && Script().HasAds(); }
    void Show() override;
    void Destroy() override { on = {}; }

    void ShowAt(BannerEdge /*edge*/) override {}
    void MoveTo(Engine::Vec2 /*position*/) override {}
    void Hide() override {}
    float HeightInPixels() const override { return mHeight; }

private:
    const AdScript& Script() const { return AdScript::Of(mFace); }
    // A step that makes one of the callbacks, and keeps this alive until it has.
    template <class Callback, class... Args>
    Engine::Action Calling(Callback AdCallbacks::*callback, Args... args);

    AdFace mFace;
    Kind mKind;
    float mHeight;
    bool mLoaded = false;
};

} // namespace Pellbolt::StandIns
