/*
 * Searches above the owner for a Canvas to tell screen drawables from world ones.
 */
#include "engine/graphics/Drawable.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {

bool Drawable::IsOnCanvas() const {
    return Owner().FindAbove<Canvas>() != nullptr;
}

} // namespace Engine
