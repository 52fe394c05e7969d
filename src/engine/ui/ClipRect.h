#pragma once

#include "engine/graphics/Placement.h"
#include "engine/scene/Component.h"

namespace Engine {

// Cuts off whatever leaves its object's rectangle, for the eye and for the pointer.
class ClipRect : public Component {
    void Adjust(Placement& placement) const override {
        placement.clip = placement.clip.Intersection(placement.ToScreen().Bounds(placement.rect));
    }
};

} // namespace Engine
