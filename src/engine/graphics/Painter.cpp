/*
 * Turns sprites, plain rectangles and nine-slices into screen quads appended to the draw list. The
 * Draw overloads end in DrawQuad, and DrawSliced gets there through nine calls of Draw. DrawQuad
 * applies the transform, the tint, the placement's alpha and the culling, then appends up to three
 * quads, since brightness and fill are extra layers over the first.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float INVISIBLE = 0.002f;

// Counter-clockwise from the minimum corner. Positions and uv both come through here, so they pair
// up by index.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Compares the bounding box of the corners, so a rotated quad is kept when only its box reaches
// into the clip.
bool Misses(const std::array<Vec2, 4>& corners, const Rect& clip) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return clip.Intersection({{left, bottom}, {right, top}}).IsEmpty();
}

// The four lines that cut a span into border, middle and border. Borders that do not fit give way.
std::array<float, 4> Cuts(float from, float to, float first, float last) {
    // Borders of 30 and 10 in a span of 20 give a fit of 0.5 and cuts at 0, 15, 15 and 20: the
    // middle is empty and the borders keep their proportion. Without borders the division by zero
    // is skipped.
    const float fit = first + last > 0 ? Clamp01((to - from) / (first + last)) : 1;
    return {from, from + first * fit, to - last * fit, to};
}

} // namespace

Painter::Painter(DrawList& list, const Placement& placement, Color pColor, Material pMaterial)
    : toScreen(placement.ToScreen()), color(pColor), material(pMaterial), mList(list), mPlacement(placement) {}

void Painter::Draw(const Sprite* sprite, const Rect& area, Color tint, const Rect& uv) {
    DrawQuad(sprite, Corners(area), Corners(uv), tint);
}

void Painter::Draw(const Sprite& sprite, const Affine& place, Color tint) {
    std::array<Vec2, 4> corners = Corners(Rect::Around({}, sprite.size));
    for (Vec2& corner : corners)
        corner = place.Point(corner);
    DrawQuad(&sprite, corners, Corners(WHOLE), tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float pixelSize) {
    const Insets& slice = sprite.slice;
    const auto xs = Cuts(area.min.x, area.max.x, slice.left * pixelSize, slice.right * pixelSize);
    const auto ys = Cuts(area.min.y, area.max.y, slice.bottom * pixelSize, slice.top * pixelSize);
    const auto us = Cuts(0, 1, slice.left / sprite.size.x, slice.right / sprite.size.x);
    const auto vs = Cuts(0, 1, slice.bottom / sprite.size.y, slice.top / sprite.size.y);
    // Remembered because the number of quads added is not fixed at nine: pieces may be culled, or
    // layered by brightness and fill.
    const std::size_t first = mList.size();
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            Draw(&sprite, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, WHITE,
                 {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
    if (slice != Insets{})
        for (std::size_t i = first; i < mList.size(); ++i)
            mList[i].sliceZoom = pixelSize * toScreen.yAxis.Length();
}

void Painter::DrawQuad(const Sprite* sprite, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                       Color tint) {
    tint = tint * color;
    const float alpha = Clamp01(tint.a * mPlacement.alpha);
    Quad quad{.sprite = sprite, .uv = uv, .clip = mPlacement.clip};
    std::ranges::transform(corners, quad.corners.begin(), [this](Vec2 corner) { return toScreen.Point(corner); });
    if (alpha < INVISIBLE || Misses(quad.corners, quad.clip))
        return;

    const auto add = [&](Shade shade, Color rgb, float strength, bool additive) {
        quad.shade = shade;
        quad.color = (rgb * strength).WithAlpha(additive ? 0 : strength);
        mList.push_back(quad);
    };
    const Shade shade = material.grey ? Shade::Grey : Shade::Plain;
    add(shade, tint, alpha, material.additive);
    // At an alpha of 0.8, a brightness of 0.5 lays the same picture on top at a strength of 0.4,
    // with an alpha of 0 so that it only adds.
    if (material.brightness > 0)
        add(shade, tint, alpha * Clamp01(material.brightness), true);
    if (material.fill > 0)
        add(Shade::White, WHITE, alpha * Clamp01(material.fill), material.additive);
}

} // namespace Engine
