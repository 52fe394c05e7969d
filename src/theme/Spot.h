#pragma once

#include "engine/scene/Anchor.h"
#include "engine/scene/Object.h"

namespace Pellbolt::Theme {

// Where a widget lies in its parent. A screen is 1560 reference pixels tall and 720 to 1170 wide, and y is up.
struct Spot {
    Engine::Vec2 anchorMin;
    Engine::Vec2 anchorMax;
    Engine::Vec2 center; // from the middle of the anchors
    Engine::Vec2 size;   // beyond what the anchors span

    Engine::Object& ApplyTo(Engine::Object& object) const {
        object.Place(anchorMin, center, size).SetAnchorMax(anchorMax);
        return object;
    }
};

// With its centre at (x, y) from that point of the parent.
constexpr Spot At(Engine::Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height}};
}

// With its centre at (x, y) from the parent's.
constexpr Spot At(float x, float y, float width = 0, float height = 0) {
    return At(Engine::Anchor::CENTER, x, y, width, height);
}

// As wide as the parent less a margin on each side, with its centre at y from the anchor's height.
constexpr Spot Across(Engine::Vec2 anchor, float y, float height, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

// All of the parent but the margins.
constexpr Spot Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}

constexpr Spot Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

} // namespace Pellbolt::Theme
