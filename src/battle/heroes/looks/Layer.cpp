/*
 * Translates a short chain of calls into the settings of a particle emitter. One of four makers
 * fills in a typical lifetime, motion and size curve, and the chained calls then overwrite single
 * settings and return the same layer. Order matters where two calls touch the same setting: the
 * later one wins, as with Trail and Aim.
 */
#include "battle/heroes/looks/Layer.h"

#include "engine/assets/Sprites.h"

using namespace Engine;

namespace {

// In seconds, more than eleven days, so a Body lasts until its effect is hidden.
constexpr float FOREVER = 1e6f;
constexpr float BEHIND = 2;
constexpr float SLANT = 0.35f;

// A range that ends at the given value: UpTo(7, 0.4) runs from 2.8 to 7, so particles of one layer
// differ.
Between UpTo(float most, float leastShare) {
    return {most * leastShare, most};
}

} // namespace

Layer::Layer(std::string_view sprite, Rgb color, Between size, Between seconds) {
    settings.sprite = Sprites::Get(sprite);
    settings.startColor = Color::Rgb(color);
    settings.size = size;
    settings.lifetime = seconds;
    // Most of these play while the battle is slowed down for a special move.
    settings.realTime = true;
}

Layer Layer::Pop(std::string_view sprite, Rgb color, float size, float seconds) {
    Layer layer(sprite, color, size, seconds);
    layer.settings.burst = 1;
    // Grows quickly from a quarter to full size, and stays opaque for the first 45% of its life: a
    // pop of 0.6 s starts to fade at 0.27 s.
    layer.settings.sizeOverLife = {{0, 0.25f}, {1, 1, Ease::OutQuart}};
    layer.settings.alphaOverLife = {{0.45f, 1}, {1, 0}};
    return layer;
}

Layer Layer::Spray(std::string_view sprite, Rgb color, int count, float size, float speed, float seconds) {
    Layer layer(sprite, color, UpTo(size, 0.55f), UpTo(seconds, 0.65f));
    layer.settings.burst = count;
    layer.settings.speed = UpTo(speed, 0.4f);
    layer.settings.drag = 3;
    layer.settings.sizeOverLife = {{0, 0.5f}, {0.15f, 1}, {0.6f, 1}, {1, 0.4f}};
    return layer;
}

Layer Layer::Stream(std::string_view sprite, Rgb color, float rate, float size, float speed, float seconds) {
    Layer layer(sprite, color, UpTo(size, 0.6f), UpTo(seconds, 0.75f));
    layer.settings.rate = rate;
    layer.settings.loop = true;
    layer.settings.speed = UpTo(speed, 0.6f);
    layer.settings.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.5f, 1}, {1, 0.3f}};
    // Upwards within a narrow cone, unless a later Aim, Trail or Gather changes the motion.
    return layer.Aim(90, 15);
}

Layer Layer::Body(std::string_view sprite, Rgb color, float size) {
    Layer layer(sprite, color, size, FOREVER);
    layer.settings.burst = 1;
    return layer;
}

Layer& Layer::At(float x, float y) {
    // Keeps the depth, so At and Behind can be chained in either order.
    offset = {x, y, offset.z};
    return *this;
}

Layer& Layer::Within(float width, float height) {
    settings.area = {width, height};
    return *this;
}

Layer& Layer::Behind() {
    offset.z = BEHIND;
    return *this;
}

Layer& Layer::Flat() {
    // Squashes the height alone: a ring 3.4 wide becomes 1.19 high. It goes behind the figure, who
    // stands on it.
    scale.y = SLANT;
    return Behind();
}

Layer& Layer::Trail() {
    settings.worldSpace = true;
    return Aim(0, 360);
}

Layer& Layer::After(float seconds) {
    settings.delay = seconds;
    return *this;
}

Layer& Layer::For(float seconds) {
    settings.loop = false;
    // For a stream this is how long it emits; particles already out live on after it.
    settings.duration = seconds;
    return *this;
}

Layer& Layer::Every(float seconds) {
    settings.loop = true;
    settings.duration = seconds;
    return *this;
}

Layer& Layer::Aim(float direction, float spread) {
    settings.direction = direction;
    settings.spread = spread;
    return *this;
}

Layer& Layer::Gather(float width) {
    settings.shape = EmitterShape::Ring;
    settings.radial = true;
    // Negative, so that particles move inwards, and it replaces any speed given before. The
    // longest lifetime is used so that none shoots past the centre: width 5 and 0.35 s give about
    // 7.1 units a second, which covers the radius of 2.5.
    settings.speed = -width / 2 / settings.lifetime.max;
    return Within(width, width);
}

Layer& Layer::Fall(float gravity) {
    settings.gravity = gravity;
    // The drag of 3 that Spray sets would hold falling pieces back, so it is capped; a lower drag
    // is kept.
    settings.drag = std::min(settings.drag, 0.8f);
    return *this;
}

Layer& Layer::Spin(Between degreesPerSecond) {
    settings.spin = degreesPerSecond;
    return *this;
}

Layer& Layer::Turn(Between degrees) {
    settings.rotation = degrees;
    return *this;
}

Layer& Layer::Streak() {
    settings.alignToVelocity = true;
    return *this;
}

Layer& Layer::Tall(float height) {
    settings.height = height;
    // Drops the size curve, so a Pop made Tall no longer swells but still fades.
    settings.sizeOverLife = {};
    return *this;
}

Layer& Layer::Glow() {
    settings.additive = true;
    return *this;
}

Layer& Layer::Faint(float alpha) {
    settings.colorOverLife = WHITE.WithAlpha(alpha);
    return *this;
}

Layer& Layer::To(Rgb color) {
    // Evaluate(0) takes the colour the layer already has as the first end of the range.
    settings.startColor = {settings.startColor.Evaluate(0), Color::Rgb(color)};
    return *this;
}

float Layer::Seconds() const {
    // Emission time counts for streams alone, as a burst comes out at once. A stream For 0.7 s
    // with a lifetime of 0.5 s takes 1.2 s.
    return settings.delay + (settings.rate > 0 ? settings.duration : 0) + settings.lifetime.max;
}
