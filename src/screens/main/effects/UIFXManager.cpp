/*
 * Plays pooled bursts and one flying icon through routines that wait a frame first. OnCreated
 * makes a pool for each burst template, keyed by the template's pointer, and IEPlayFX borrows a
 * burst from it and returns it when its lifetime has passed. All flights share a single image,
 * which is therefore reset before each use.
 */
#include "screens/main/effects/UIFXManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/main/effects/UIFXParticle.h"

using namespace Engine;

namespace Pellbolt::UI {

namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float FADE_SECONDS = 0.1f;
constexpr float ARRIVAL_SCALE = 0.5f;

} // namespace

UIFXManager* UIFXManager::instance() {
    return Shared<Handle<UIFXManager>>();
}

void UIFXManager::OnCreated() {
    SoleComponent::OnCreated();
    if (!IsTheOne())
        return;
    // Dereferences the templates, so Build must have assigned them by now.
    for (UIFXParticle* burst : {mFXPayByCash, mFXPayByGold, mFXClaimBooster})
        mParticlePools.try_emplace(burst, *burst, 0, &Owner(), true);
}

Routine UIFXManager::IEPlayFX(UIFXParticle* fx, Handle<Object> target) {
    co_await NextFrame();
    // The target may have been destroyed during the frame just waited.
    if (!target)
        co_return;
    Utilities::CustomPool<UIFXParticle>& pool = mParticlePools.at(fx);
    UIFXParticle& burst = pool.Spawn(target->Position(), true);
    burst.fx.Play(false);
    // The effect's own timer counts game time, which stands still under the screens that pay.
    co_await RealSeconds(burst.fx.GetLifeTime());
    pool.Release(burst);
}

Routine UIFXManager::IEPlayFlyingIcon(Handle<Object> icon, const Sprite* iconSprite, Vec3 targetPosition) {
    co_await NextFrame();
    if (!icon)
        co_return;
    Object& flyer = mFlyingIcon->Owner();
    // Move and scale belong to the object and the fade to the image, so both need their tweens
    // killed.
    Tweens::Kill(flyer);
    Tweens::Kill(*mFlyingIcon);
    flyer.SetActive(true);
    flyer.SetPosition(icon->Position());
    flyer.SetScale(icon->Scale());
    mFlyingIcon->sprite = iconSprite;
    mFlyingIcon->color = WHITE;

    Tweens::Move(flyer, targetPosition, FLIGHT_SECONDS).SetEase(Ease::InBack).RealTime();
    Tweens::Scale(flyer, ARRIVAL_SCALE, FLIGHT_SECONDS).SetEase(Ease::InBack).RealTime();
    // Starts at 0.9 seconds and ends with the flight at 1. The flyer stays active but transparent,
    // until the next flight restores its colour.
    Tweens::Fade(*mFlyingIcon, 0, FADE_SECONDS).SetDelay(FLIGHT_SECONDS - FADE_SECONDS).RealTime();
}

} // namespace Pellbolt::UI
