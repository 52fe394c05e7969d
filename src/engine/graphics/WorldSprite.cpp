/*
 * Draws a sprite or a plain rectangle around the object's pivot.
 */
#include "engine/graphics/WorldSprite.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Object.h"

namespace Engine {

void WorldSprite::Draw(Painter& painter) {
    if (!sprite && !size)
        return;
    const Vec2 extent = size ? *size : sprite->size * painter.PixelSize();
    // An extent of 2 by 4 with a pivot of (0.5, 0) spans x from -1 to 1 and y from 0 to 4.
    const Vec2 corner = -extent * Owner().Pivot();
    const Rect area{corner, corner + extent};
    if (sprite)
        painter.DrawSliced(*sprite, area, painter.PixelSize());
    else
        painter.Draw(nullptr, area);
}

} // namespace Engine
