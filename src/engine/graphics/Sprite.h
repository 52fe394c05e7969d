#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/math/Rect.h"

#include <functional>
#include <string>

namespace Engine {

// A picture that can be drawn. Its pixels are fetched only when it comes on screen, and packed into the renderer's
// atlases there. Sprites are known by their address, so they stay where they are for the life of the process.
struct Sprite {
    std::string name;
    Vec2 size;            // in reference pixels
    float resolution = 1; // its own pixels to one reference pixel
    Insets slice;         // the borders that a nine-slice keeps
    std::function<Bitmap()> load;
};

} // namespace Engine
