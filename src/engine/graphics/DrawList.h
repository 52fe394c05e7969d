#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <vector>

namespace Engine {

struct Sprite;

// The forms in which the renderer keeps a sprite's pixels.
enum class Shade { Plain, Grey, White };

// Part of a sprite on four screen points.
struct Quad {
    const Sprite* sprite = nullptr; // null for a plain colour
    Shade shade = Shade::Plain;
    Color color; // premultiplied, so an alpha of 0 adds light
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv; // shares of the sprite, from its bottom left
    Rect clip;
    // For a piece of a nine-slice, whose own stretch says nothing: screen pixels to one reference pixel of the sprite.
    float sliceZoom = 0;
};

// One frame's quads, from back to front.
using DrawList = std::vector<Quad>;

} // namespace Engine
