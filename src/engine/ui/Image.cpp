#include "engine/ui/Image.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Object.h"

namespace Engine {

void Image::SetNativeSize() {
    if (sprite)
        Owner().SetSize(sprite->size);
}

void Image::Draw(Painter& painter) {
    Rect area = painter.Area();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (area.IsEmpty() || !(amount > 0))
        return;
    if (preserveAspect) {
        // An icon that has no picture yet must not show as a white square.
        if (!sprite)
            return;
        const float fit = std::min(area.Size().x / sprite->size.x, area.Size().y / sprite->size.y);
        area = Rect::Around(area.Center(), sprite->size * fit);
    }
    if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise))
        return DrawSector(painter, area, amount);

    // A sliced bar grows shorter and keeps its round ends; any other picture is cut off.
    const Vec2 shown = fill == Fill::Vertical ? Vec2{1, amount} : Vec2{amount, 1};
    area.max = area.At(shown);
    if (sprite && sprite->slice != Insets{})
        painter.DrawSliced(*sprite, area, borderScale * painter.PixelSize());
    else
        painter.Draw(sprite, area, WHITE, {{0, 0}, shown});
}

// One triangle for each eighth of the turn, out to the rectangle's edge.
void Image::DrawSector(Painter& painter, const Rect& area, float amount) const {
    constexpr int EIGHTHS = 8;
    constexpr Vec2 MIDDLE{0.5f, 0.5f};
    const auto edge = [&](float turns) {
        const float angle = turns * (fill == Fill::Clockwise ? 360.0f : -360.0f) * RADIANS_PER_DEGREE;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return MIDDLE + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int eighth = 0; static_cast<float>(eighth) < amount * EIGHTHS; ++eighth) {
        const Vec2 from = edge(static_cast<float>(eighth) / EIGHTHS);
        const Vec2 to = edge(std::min(static_cast<float>(eighth + 1) / EIGHTHS, amount));
        painter.DrawQuad(sprite, {area.Center(), area.At(from), area.At(to), area.At(to)}, {MIDDLE, from, to, to},
                         WHITE);
    }
}

} // namespace Engine
