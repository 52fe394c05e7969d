#pragma once

#include "game/SoleComponent.h"
#include "toolkit/pools/CustomPool.h"

#include <map>

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Pellbolt::UI {

class UIFXParticle;

// Plays the bursts that confirm a payment or a claim, and flies a reward's icon to its counter. All start a frame
// later.
class UIFXManager : public SoleComponent<UIFXManager> {
public:
    static constexpr const char* NAME = "UIFXManager";

    // For a child of the hub's canvas.
    static UIFXManager& Build(Engine::Object& object);
    // Null outside the main scene.
    static UIFXManager* instance();

    void PlayPayByCashFX(Engine::Object& target) { StartRoutine(IEPlayFX(mFXPayByCash, &target)); }
    void PlayPayByGoldFX(Engine::Object& target) { StartRoutine(IEPlayFX(mFXPayByGold, &target)); }
    void PlayClaimBoosterFX(Engine::Object& target) { StartRoutine(IEPlayFX(mFXClaimBooster, &target)); }
    // A second flight takes the place of one under way.
    void PlayFlyingIcon(Engine::Object& icon, const Engine::Sprite* iconSprite, Engine::Vec3 targetPosition) {
        StartRoutine(IEPlayFlyingIcon(&icon, iconSprite, targetPosition));
    }

private:
    void OnCreated() override;
    Engine::Routine IEPlayFX(UIFXParticle* fx, Engine::Handle<Engine::Object> target);
    Engine::Routine IEPlayFlyingIcon(Engine::Handle<Engine::Object> icon, const Engine::Sprite* iconSprite,
                                     Engine::Vec3 targetPosition);

    UIFXParticle* mFXPayByCash = nullptr;
    UIFXParticle* mFXPayByGold = nullptr;
    UIFXParticle* mFXClaimBooster = nullptr;
    Engine::Image* mFlyingIcon = nullptr;
    std::map<const UIFXParticle*, Utilities::CustomPool<UIFXParticle>> mParticlePools;
};

} // namespace Pellbolt::UI
