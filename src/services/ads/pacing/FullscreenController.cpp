/*
 * Decides when an interstitial is due and plays it with the game frozen. A countdown in real time
 * sets isCanShowFullscreen and then stops; ShowFullscreen uses that flag, and ResetTimeCount
 * starts the next round. Nothing counts until a battle exists.
 */
#include "services/ads/pacing/FullscreenController.h"

#include "core/hub/LmGame.h"
#include "engine/scene/Time.h"
#include "game/state/GameData.h"
#include "game/state/events/GameEvents.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/shop/ShopData.h"
#include "services/AdHostPort.h"
#include "services/ads/AdManager.h"
#include "services/ads/pacing/CoroutineAds.h"

using namespace Engine;
using Lumafen::LmGame;

namespace Pellbolt {
namespace {

constexpr int FIRST_FLOOR_WITH_ADS = 5;
constexpr float LOADING_SECONDS = 0.5f;

} // namespace

FullscreenController* FullscreenController::instance() {
    return Shared<Handle<FullscreenController>>();
}

void FullscreenController::OnCreated() {
    // The newest controller takes the shared handle and removes the one before it.
    if (FullscreenController* older = std::exchange(Shared<Handle<FullscreenController>>(), this))
        older->Remove();
}

void FullscreenController::OnStart() {
    StartRoutine(IEStart());
}

Routine FullscreenController::IEStart() {
    co_await Until([] { return AdHostPort::Instance().HasBattle(); });
    LmGame::AddListener<UnlockedNoAds>(this, &FullscreenController::OnUnlockedNoAds);
    // Read after the listener is added, so an unlock cannot slip in between; a noAds that is
    // already true stays so.
    noAds = noAds || GameData::Instance()->ShopGroup().UnlockedNoAds();
    mCountTime = mTimeShow;
    isActive = true;
}

void FullscreenController::OnDestroyed() {
    LmGame::RemoveListener<UnlockedNoAds>(this, &FullscreenController::OnUnlockedNoAds);
}

void FullscreenController::OnUnlockedNoAds(const UnlockedNoAds& /*event*/) {
    noAds = true;
}

void FullscreenController::OnUpdate() {
    if (isActive)
        UpdateFullscreen(Time::RealDelta());
}

void FullscreenController::UpdateFullscreen(float deltaTime) {
    mCountTime -= deltaTime;
    // Below floor 5 the count just runs on past 0, so if it ran out on floor 3, the ad falls due
    // at the first update on floor 5.
    if (mCountTime <= 0 && GameData::Instance()->EnemiesGroup().Floor() >= FIRST_FLOOR_WITH_ADS) {
        isActive = false;
        isCanShowFullscreen = true;
    }
}

void FullscreenController::ResetTimeCount() {
    isActive = true;
    isCanShowFullscreen = false;
    mCountTime = mTimeShow;
}

void FullscreenController::ShowFullscreen() {
    if (!noAds && !mLoadingAd)
        StartRoutine(IEShowFullscreen());
}

// The claim also closes the victory popup, which would set the battle going behind the overlay.
void FullscreenController::OnLateUpdate() {
    if (mLoadingAd)
        Time::SetScale(0);
}

Routine FullscreenController::IEShowFullscreen() {
    // With no ad at hand the flag stays set, so the next call to ShowFullscreen tries again.
    if (!isCanShowFullscreen || !AdManager::instance()->hasInterstitial())
        co_return;
    // Set before the first wait, so a second ShowFullscreen meanwhile starts nothing.
    mLoadingAd = true;
    AdHostPort::Instance().ShowAdsLoading();
    Time::SetScale(0);
    co_await CoroutineAds::WaitForRealSeconds(LOADING_SECONDS);

    AdManager::instance()->showInterstitial();
    ResetTimeCount();
    co_await NextFrame();

    // Must be cleared before the scale is restored, or OnLateUpdate would set it back to 0.
    mLoadingAd = false;
    AdHostPort::Instance().HideAdsLoading();
    // If something else covers the HUD, time stays stopped.
    if (AdHostPort::Instance().IsHudOnTop())
        Time::SetScale(1);
}

} // namespace Pellbolt
