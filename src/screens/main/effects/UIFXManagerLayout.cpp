/*
 * Builds the effects canvas with three inactive burst templates and a hidden flying icon. AddBurst
 * gives each template the same three emitters, varying just the sprite of the pieces and the
 * colour of the light, and adds the UIFXParticle after them. Build stores the templates in the
 * manager, where OnCreated turns them into pools.
 */
#include "battle/SortingOrders.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/effects/UIFXParticle.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// A flash, a ring of sparks, and a handful of pieces that are tossed up and fall.
UIFXParticle& AddBurst(Object& parent, std::string name, const char* piece, Color light) {
    return parent.Spawn(std::move(name), [piece, light](Object& object) -> UIFXParticle& {
        const auto addLayer = [&object](ParticleSettings settings) {
            settings.duration = 0.1f;
            object.AddChild("Layer").Add<ParticleEmitter>(std::move(settings));
        };
        // Switched off before the emitters are added, so that the template itself does not go off
        // while it is built.
        object.SetActive(false);
        // The flash grows from 0.4 of its size, 96, to the full 240 while its alpha falls from 0.7
        // to nothing.
        addLayer({.sprite = Sprites::Get("glow"),
                  .burst = 1,
                  .lifetime = 0.3f,
                  .size = 240,
                  .sizeOverLife = {{0, 0.4f}, {1, 1}},
                  .startColor = light,
                  .alphaOverLife = {{0, 0.7f}, {1, 0}},
                  .additive = true});
        addLayer({.sprite = Sprites::Get("sparkle"),
                  .burst = 8,
                  .lifetime = {0.3f, 0.5f},
                  .speed = {300, 520},
                  .drag = 4,
                  .size = {24, 44},
                  .startColor = light});
        // A piece thrown straight up at 620 against a gravity of 1700 peaks after about 0.36
        // seconds. As it lives for at least 0.5, it is seen to fall again.
        addLayer({.sprite = Sprites::Get(piece),
                  .burst = 6,
                  .area = {60, 20},
                  .lifetime = {0.5f, 0.7f},
                  .speed = {380, 620},
                  .spread = 100,
                  .gravity = 1700,
                  .size = {32, 46},
                  .spin = {-300, 300}});
        return object.Add<UIFXParticle>(object);
    });
}

} // namespace

UIFXManager& UIFXManager::Build(Object& object) {
    auto& manager = object.Stretch().Add<UIFXManager>();
    object.Add<Canvas>(SortingOrders::REWARDS);
    manager.mFXPayByCash = &AddBurst(object, "PayByCash", "i_coin_1", GOLD);
    manager.mFXPayByGold = &AddBurst(object, "PayByGold", "i_gem_1", Color::Rgb(0xff9ad5));
    manager.mFXClaimBooster = &AddBurst(object, "ClaimBooster", "icon_upgrade", GREEN);
    manager.mFlyingIcon = &AddIcon(object, {}, At(0, 0, 128, 128));
    // Stays hidden until IEPlayFlyingIcon gives it a sprite and a position.
    manager.mFlyingIcon->SetActive(false);
    return manager;
}

} // namespace Pellbolt::UI
