#pragma once

#include "engine/graphics/Placement.h"
#include "engine/scene/Component.h"

namespace Engine {

// Fades its object with all beneath it, or takes them out of play.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // False leaves the controls beneath in the pointer's way, but deaf.
    bool interactable = true;
    // False lets the pointer through.
    bool blocksPointer = true;

private:
    void Adjust(Placement& placement) const override {
        placement.alpha *= alpha;
        placement.blocksPointer = placement.blocksPointer && blocksPointer;
    }
};

} // namespace Engine
