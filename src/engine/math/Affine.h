#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// Maps one plane onto another: where its two axes and its origin come to lie.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
        const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // The upright rectangle around the mapped one.
    constexpr Rect Bounds(const Rect& rect) const {
        const auto reach = [](float a, float b) { return std::max(a, -a) + std::max(b, -b); };
        const Vec2 across = xAxis * rect.Size().x;
        const Vec2 up = yAxis * rect.Size().y;
        return Rect::Around(Point(rect.Center()), {reach(across.x, up.x), reach(across.y, up.y)});
    }

    // A plane scaled to nothing has no inverse; it maps everything back to its origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

} // namespace Engine
