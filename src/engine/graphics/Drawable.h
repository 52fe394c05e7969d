#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

// A component that shows something while it is enabled.
class Drawable : public Component {
public:
    // Draws in the object's own space. Must not change the game: most frames of a test are never drawn.
    virtual void Draw(Painter& painter) = 0;

    // Whether it is part of a screen rather than of the world.
    bool IsOnCanvas() const;

    Color color;
    Material material;
    // Outside a canvas: higher orders are drawn on top, and within one order, smaller z.
    int sortingOrder = 0;
    // On a canvas: the object's rectangle takes the pointer, however transparent it is.
    bool catchesPointer = false;

private:
    Drawable* AsDrawable() final { return this; }
};

} // namespace Engine
