/*
 * Builds the tap meter's objects and hands them to the TapMechanics component: the area that takes
 * taps, the gauge with its bar and speed label, and one particle pool for each level. Build makes
 * each pool with a single effect from BuildTapEffect, whose size and colour follow the level.
 * TapMechanics later picks a pool by level, so the order in which they are added matters.
 */
#include "battle/effects/AutoHide.h"
#include "battle/tap/TapMechanics.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "theme/Pictures.h"
#include "theme/Widgets.h"

using namespace Engine;
using namespace Pellbolt::Theme;

namespace {

// Levels run from 0 to MAX_LEVEL inclusive, hence the extra one. LEVEL_COLORS needs a colour for
// each.
constexpr int LEVELS = TapMechanics::MAX_LEVEL + 1;
constexpr std::array<Color, LEVELS> LEVEL_COLORS{WHITE, SKY, GREEN, GOLD, RED};
constexpr float EFFECT_SECONDS = 0.5f;
constexpr Spot BATTLEFIELD = Fill(0, 200, 0, 150);
// Where the hero slots are outside the fight against the world boss.
constexpr Spot GAUGE = At(Anchor::BOTTOM, 0, 240, 620, 120);
constexpr float BAR_WIDTH = 520;

// A ring and a spray of streaks, which grow with the level.
ParticleEmitter& BuildTapEffect(Object& object, int level) {
    const Color color = LEVEL_COLORS.at(level);
    // Level 0 gives 1 and level 4 gives 1.6, so the ring grows from 130 to 208.
    const float power = 1 + 0.15f * static_cast<float>(level);
    // The ring does not play on being enabled, because EffectTap first places and activates the
    // object and then calls Play itself.
    auto& ring = object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("tap_ring"),
                                                              .burst = 1,
                                                              .playOnEnable = false,
                                                              .lifetime = 0.3f,
                                                              .size = 130 * power,
                                                              .sizeOverLife = {{0, 0.25f}, {1, 1, Ease::OutCubic}},
                                                              .startColor = color,
                                                              .alphaOverLife = {{0.3f, 1}, {1, 0}}});
    // The burst rises by two a level, from 5 streaks at level 0 to 13 at level 4.
    object.AddChild("Streaks").Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("tap_streak"),
                                                                     .burst = 5 + 2 * level,
                                                                     .playOnEnable = false,
                                                                     .shape = EmitterShape::Ring,
                                                                     .area = {50, 50},
                                                                     .lifetime = {0.25f, 0.4f},
                                                                     .speed = {350 * power, 600 * power},
                                                                     .radial = true,
                                                                     .drag = 6,
                                                                     .size = {30 * power, 50 * power},
                                                                     .sizeOverLife = {{0, 1}, {1, 0.3f}},
                                                                     .alignToVelocity = true,
                                                                     .startColor = {color, WHITE}});
    // EFFECT_SECONDS is longer than both lifetimes, 0.3 for the ring and at most 0.4 for a streak.
    object.Add<AutoHide>(EFFECT_SECONDS, true);
    object.SetActive(false);
    // The pool keeps the ring's emitter, and EffectTap moves and activates the effect through it.
    return ring;
}

} // namespace

TapMechanics& TapMechanics::Build(Object& object) {
    auto& meter = Fill().ApplyTo(object).Add<TapMechanics>();
    meter.mObjectTap = &AddGroup(object, "TapArea", BATTLEFIELD);

    Object& gauge = AddGroup(object, "Gauge", GAUGE);
    const Bar bar = AddBar(gauge, At(30, -20, BAR_WIDTH, 56), Hue::Gold);
    // Four marks split the bar into fifths, at x = -156, -52, 52 and 156. The fill is the share of
    // the meter's cap, so a mark meets the start of its level when the limits are evenly spaced.
    for (int level = 1; level < LEVELS; ++level) {
        const float x = (static_cast<float>(level) / LEVELS - 0.5f) * BAR_WIDTH;
        AddPicture(bar.root, "rounded", At(x, 0, 5, 44)).color = INK;
    }
    AddIcon(gauge, "icon_speed", At(-250, -14, 104, 104));
    AddLabel(gauge, "Tap to attack faster!", At(-10, 34, 340, 44), CAPTION.Sized(28).Left());
    meter.mTxtSpeed = &AddLabel(gauge, "", At(225, 36, 130, 52), NUMBER.Right());
    meter.mImgTapPoint = &bar.fill;
    meter.mGauge = &gauge;
    // The gauge is hidden and not the object that holds the component, so the meter can go on
    // updating without it.
    gauge.SetActive(false);

    for (int level = 0; level < LEVELS; ++level) {
        // The return type is spelled out because a deduced one would drop the reference and try to
        // return a copy of the emitter.
        const auto build = [level](Object& effect) -> ParticleEmitter& { return BuildTapEffect(effect, level); };
        meter.mListTapEffectsPools.push_back({{&object.Spawn("TapEffect", build)}});
    }
    return meter;
}
