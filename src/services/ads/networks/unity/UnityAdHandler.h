/*
 * Turns the SDK's global events into calls for one placement, for any ad type T. After create has
 * attached the listeners, a ready event or processLoad tells the manager that the ad can be shown,
 * and a finish event ends in onRewarded or onInterupt. Subclasses override those two to pass the
 * outcome on.
 */
#pragma once

#include "services/ads/framework/AdHandler.h"
#include "services/ads/networks/GameHooks.h"
#include "services/sdk/UnityAdsSdk.h"

namespace Pellbolt {

// Drives one placement of the network that is reported as "UnityAds", and ignores what it hears of the others.
template <class T>
class UnityAdHandler : public Lumafen::AdHandler<T> {
public:
    void create(T& ad, std::string adId) override {
        Lumafen::AdHandler<T>::create(ad, std::move(adId));
        UnityAdsSdk& sdk = UnityAdsSdk::Instance();
        // The base class depends on T, so its members are found only through this->.
        this->Listen(sdk.onReady, &UnityAdHandler::OnUnityAdsReady);
        this->Listen(sdk.onError, &UnityAdHandler::OnUnityAdsDidError);
        this->Listen(sdk.onStart, &UnityAdHandler::OnUnityAdsDidStart);
        this->Listen(sdk.onFinish, &UnityAdHandler::OnUnityAdsDidFinish);
    }

    bool show() override {
        if (!IsReady())
            return false;
        UnityAdsSdk::Instance().Show(this->mAdId);
        return true;
    }

    // Only asks, since the SDK loads by itself.
    void processLoad() override { this->mManager->onLoadCompleted(IsReady()); }

    virtual void OnUnityAdsReady(const std::string& placementId) {
        if (placementId == this->mAdId)
            this->mManager->onLoadCompleted(true);
    }
    // The event carries no placement id, so the error is tracked without touching the manager's
    // state.
    virtual void OnUnityAdsDidError(const std::string& message) { GameHooks::TrackFailure("unity", message); }
    virtual void OnUnityAdsDidStart(const std::string& /*placementId*/) {}
    virtual void OnUnityAdsDidFinish(const std::string& placementId, ShowResult result) {
        if (placementId != this->mAdId)
            return;
        // Only Finished pays; every other result counts as an interruption.
        if (result == ShowResult::Finished)
            onRewarded();
        else
            onInterupt();
    }

    // Empty by default, so an ad type that pays nothing need not override them.
    virtual void onRewarded() {}
    virtual void onInterupt() {}

private:
    bool IsReady() const { return UnityAdsSdk::Instance().IsReady(this->mAdId); }
};

} // namespace Pellbolt
