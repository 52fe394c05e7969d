/*
 * Builds the battle's particle effects, each an object whose emitters are set up in code and which
 * gets a ParticleMan as the handle for the caller. The four drops share BuildDrop and are single
 * bursts that hide themselves; the two boosts share BuildUpdraught and loop over the field.
 * BuildRevive stands apart: its rays and hearts run out, but nothing in it hides the object, which
 * is left to HideRevive.
 */
#include "battle/controller/SceneEffects.h"

#include "battle/SortingOrders.h"
#include "battle/effects/AutoHide.h"
#include "battle/effects/ParticleMan.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "theme/Colors.h"

using namespace Engine;
using namespace Pellbolt;

namespace SceneEffects {
namespace {

// Longer than the 1.4 seconds that the longest-lived piece lasts, so no piece is cut off in the
// air.
constexpr float DROP_SECONDS = 1.6f;
// The y is that of the middle lane in the layout, which centres the updraught on the fighters.
constexpr Vec3 FIELD_MIDDLE{0, -2, 300};
constexpr Vec2 FIELD_SIZE{11.7f, 6};
// Relative to the spot where the effect is played. With that at x 0, it lies between the heroes'
// front column at -1.15 and their back column at -2.6, on the middle lane.
constexpr Vec3 TEAM_MIDDLE{-2, -2, 0};
constexpr Color EMBER = Color::Rgb(0xff5a1f);

// Three layers: one glow on the object itself that swells for 0.4 seconds, the pieces that are
// thrown out and pulled by gravity, and the sparkles. The colors tint the pieces, the light tints
// the other two.
ParticleMan& BuildDrop(Object& object, std::string_view sprite, int count, const Gradient& colors, Color light) {
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("glow"),
                                                 .burst = 1,
                                                 .lifetime = 0.4f,
                                                 .size = 4,
                                                 .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutQuad}},
                                                 .startColor = light,
                                                 .additive = true});
    object.AddChild("Pieces").Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get(sprite),
                                                                    .burst = count,
                                                                    .area = {0.8f, 0.5f},
                                                                    .lifetime = {1, 1.4f},
                                                                    .speed = {5, 10},
                                                                    .spread = 80,
                                                                    .gravity = 16,
                                                                    .size = {0.45f, 0.7f},
                                                                    .rotation = {-30, 30},
                                                                    .spin = {-240, 240},
                                                                    .startColor = colors});
    // Half as many as the pieces: 36 coins bring 18 sparkles, 12 bring 6.
    object.AddChild("Sparkles")
        .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("sparkle"),
                                               .burst = count / 2,
                                               .lifetime = {0.5f, 0.9f},
                                               .speed = {3, 7},
                                               .drag = 3,
                                               .size = {0.3f, 0.6f},
                                               .startColor = {light, WHITE},
                                               .additive = true});
    // Comes after all layers are in place; one added further down would miss the sorting order and
    // the real time.
    for (ParticleEmitter* layer : object.FindAll<ParticleEmitter>(true)) {
        layer->sortingOrder = SortingOrders::REWARDS;
        layer->settings.realTime = true;
    }
    object.Add<AutoHide>(DROP_SECONDS, true);
    return object.Add<ParticleMan>();
}

// Loops until it is stopped. At 40 a second and lifetimes around 1.7 seconds, some 68 particles
// are in the air at once.
ParticleMan& BuildUpdraught(Object& object, std::string_view sprite, float rate, Between size, const Gradient& colors) {
    object.SetOffset(FIELD_MIDDLE);
    // playOnEnable is off because these effects sit in the pool active. Each particle fades in
    // over the first fifth of its life and out over the rest.
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get(sprite),
                                                 .rate = rate,
                                                 .loop = true,
                                                 .playOnEnable = false,
                                                 .shape = EmitterShape::Box,
                                                 .area = FIELD_SIZE,
                                                 .lifetime = {1.2f, 2.2f},
                                                 .speed = {1, 2.6f},
                                                 .spread = 24,
                                                 .size = size,
                                                 .alignToVelocity = true,
                                                 .startColor = colors,
                                                 .alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}},
                                                 .additive = true});
    return object.Add<ParticleMan>();
}

} // namespace

ParticleMan& BuildCashDrop(Object& object) {
    // White leaves the coin its own colours; the gold goes to the glow and the sparkles.
    return BuildDrop(object, "i_coin_1", 36, WHITE, Theme::GOLD);
}

ParticleMan& BuildMiniCashDrop(Object& object) {
    return BuildDrop(object, "i_coin_1", 12, WHITE, Theme::GOLD);
}

ParticleMan& BuildGoldDrop(Object& object) {
    return BuildDrop(object, "i_gem_1", 18, WHITE, Color::Rgb(0xff77bb));
}

// The one drop whose pieces are tinted, by the two theme colours.
ParticleMan& BuildBoosterDrop(Object& object) {
    return BuildDrop(object, "drop_star", 18, {Theme::SKY, Theme::GREEN}, Theme::SKY);
}

ParticleMan& BuildRevive(Object& object) {
    // The emitters sit below the object and not on it, so the object can be played at a given spot
    // while the light keeps its offset to the team. The hearts hang under the light and share that
    // offset.
    Object& light = object.AddChild("Light");
    light.SetOffset(TEAM_MIDDLE);
    light.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("sunburst"),
                                                .burst = 1,
                                                .lifetime = 1.1f,
                                                .size = 8,
                                                .sizeOverLife = {{0, 0.2f}, {1, 1, Ease::OutCubic}},
                                                .spin = 50,
                                                .startColor = Theme::GOLD,
                                                .alphaOverLife = {{0, 0.8f}, {1, 0}},
                                                .additive = true});
    // 24 a second for 0.7 seconds makes about 17 hearts. The last of them live up to 1.1 seconds
    // more, so the effect is over some 1.8 seconds after its start.
    light.AddChild("Hearts").Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("icon_heart"),
                                                                   .rate = 24,
                                                                   .duration = 0.7f,
                                                                   .area = {3.4f, 3.6f},
                                                                   .lifetime = {0.7f, 1.1f},
                                                                   .speed = {1.5f, 3},
                                                                   .spread = 20,
                                                                   .size = {0.3f, 0.55f}});
    return object.Add<ParticleMan>();
}

ParticleMan& BuildDamageBoost(Object& object) {
    return BuildUpdraught(object, "tap_streak", 40, {0.2f, 0.5f}, {EMBER, Theme::GOLD});
}

// Sparser than the damage boost: 16 a second leave about 27 in the air.
ParticleMan& BuildAutoMoveBoost(Object& object) {
    return BuildUpdraught(object, "sparkle", 16, {0.25f, 0.55f}, {Theme::SKY, Theme::MUTED});
}

} // namespace SceneEffects
