/*
 * Builds two kinds of droplet burst from one recipe and shifts the object at random each time it
 * is enabled. AutoHide counts from that same enabling and hides it again.
 */
#include "battle/effects/BloodEffect.h"

#include "battle/effects/AutoHide.h"
#include "battle/effects/Scatter.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "theme/Colors.h"

using namespace Engine;

namespace {

BloodEffect& BuildSplat(Object& object, const char* sprite, int count, Color color) {
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get(sprite),
                                                 .burst = count,
                                                 .lifetime = {0.3f, 0.5f},
                                                 .speed = {2.5f, 5},
                                                 .direction = 60,
                                                 .spread = 120,
                                                 .gravity = 14,
                                                 .size = {0.18f, 0.32f},
                                                 .alignToVelocity = true,
                                                 .startColor = color});
    // The default of one second outlasts the droplets, which live 0.5 seconds at most.
    object.Add<AutoHide>();
    object.SetActive(false);
    return object.Add<BloodEffect>();
}

} // namespace

BloodEffect& BloodEffect::BuildSmall(Object& object) {
    return BuildSplat(object, "foe_drop", 5, Pellbolt::Theme::GREEN);
}

BloodEffect& BloodEffect::BuildCritical(Object& object) {
    return BuildSplat(object, "spell_star", 10, Pellbolt::Theme::GOLD);
}

void BloodEffect::OnEnabled() {
    // The offset is added to where the object is now, so it must be placed anew before each
    // showing, as PlayAt does. Otherwise the offsets pile up: 0.3 and then 0.4 leave it 0.7 to the
    // right.
    SetPosition(Position() + Scatter(mRadiusRandomX, mRadiusRandomY));
}
