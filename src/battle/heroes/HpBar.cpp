/*
 * Draws a hit-point bar from two sprites, a frame on the object itself and a child fill whose
 * width follows the share of hit points left.
 */
#include "battle/heroes/HpBar.h"

#include "engine/assets/Sprites.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace {

constexpr float HEIGHT = 0.11f;
constexpr float RIM = 0.035f;
constexpr Color DIMMING{0.5f, 0.5f, 0.5f, 1};

} // namespace

HpBar& HpBar::Build(Object& object, Color color, float width) {
    auto& bar = object.Add<HpBar>();
    object.Add<WorldSprite>(Sprites::Get("hp_frame")).size = Vec2{width + 2 * RIM, HEIGHT + 2 * RIM};

    Object& fill = object.AddChild("Fill");
    // With its pivot on the left edge and its offset at minus half the width, the fill shrinks
    // towards the left: a bar 0.95 wide at half health spans -0.475 to 0.
    fill.SetPivot({0, 0.5f});
    fill.SetOffset({-width / 2, 0, -0.01f});
    bar.mRenderer = &fill.Add<WorldSprite>(Sprites::Get("hp_fill"));
    bar.mRenderer->size = Vec2{width, HEIGHT};
    bar.mWidth = width;
    bar.mColorOnLight = color;
    bar.mColorOffLight = color * DIMMING;
    bar.TurnOnLight();
    return bar;
}

void HpBar::ShowHp(float percentHp) {
    mRenderer->size = Vec2{mWidth * percentHp, HEIGHT};
}

void HpBar::TurnOffLight() {
    mRenderer->color = mColorOffLight;
}

void HpBar::TurnOnLight() {
    mRenderer->color = mColorOnLight;
}
