/*
 * Builds the chicken's object and the burst it leaves when tapped. The chicken is a component on
 * the outer object with its skeleton on a child, so that flight can flip the outer scale while the
 * model keeps its own mirroring.
 */
#include "battle/chicken/BoxChicken.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "theme/Colors.h"

using namespace Engine;

BoxChicken& BoxChicken::Build(Object& object) {
    auto& chicken = object.Add<BoxChicken>();
    // The figure faces right, which for the chicken is the mirrored way.
    Object& model = object.AddChild("Model");
    // In flight to the right the outer scale is -1 as well, and the two mirrorings cancel out, so
    // the figure faces the way it flies.
    model.SetScale(WithX(model.Scale(), -1));
    // SetInfo, called from OnCreated, plays this skeleton, so the pointer has to be set before
    // OnCreated runs.
    chicken.mSkeletonAnimation = &model.Add<Skeleton>("chicken");
    return chicken;
}

// The longest particle life here is 2, well within the 4 seconds after which GoOutnAnim destroys
// the burst. Keep it so when changing a lifetime, or particles are cut off.
void BoxChicken::BuildBurst(Object& object) {
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("chicken_feather"),
                                                 .burst = 14,
                                                 .area = {0.8f, 0.8f},
                                                 .lifetime = {1.2f, 2},
                                                 .speed = {2, 6},
                                                 .gravity = 3,
                                                 .drag = 3.5f,
                                                 .size = {0.4f, 0.65f},
                                                 .rotation = {0, 360},
                                                 .spin = {-160, 160}});
    // As a child of the burst, the sparkles go when it is destroyed and need no timer of their
    // own.
    object.AddChild("Sparkles")
        .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("sparkle"),
                                               .burst = 12,
                                               .lifetime = {0.4f, 0.8f},
                                               .speed = {3, 6},
                                               .drag = 3,
                                               .size = {0.3f, 0.6f},
                                               .startColor = Pellbolt::Theme::GOLD,
                                               .additive = true});
}
