/*
 * Prints an object as its address, active flag and placement stamp, so that replacing or hiding a
 * child alters the print.
 */
#include "engine/ui/LayoutPrint.h"

#include "engine/scene/Object.h"

namespace Engine {

LayoutPrint& LayoutPrint::operator<<(const Object& object) {
    return *this << &object << object.IsActive() << object.PlacementStamp();
}

} // namespace Engine
