#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

#include <optional>

namespace Engine {

// A picture in the world, around its object's pivot.
class WorldSprite : public Drawable {
public:
    explicit WorldSprite(const Sprite* pSprite = nullptr) : sprite(pSprite) {}

    void Draw(Painter& painter) override;

    const Sprite* sprite;
    // In world units, keeping a nine-slice's borders. Without it the sprite has its own size; with it and without a
    // sprite, this is a plain rectangle.
    std::optional<Vec2> size;
};

} // namespace Engine
