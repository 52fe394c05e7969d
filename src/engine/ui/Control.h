#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/input/Pointer.h"

namespace Engine {

// The base of the widgets that the player works. One that is disabled or not interactable is still in the pointer's
// way.
class Control : public Component, public PointerTarget {
public:
    // Running and interactable, with every canvas group above it.
    bool IsInteractable() const;
    // `targetGraphic`, or else the first drawable of the object. It is made to catch the pointer on creation.
    Drawable* Graphic() const;

    bool interactable = true;
    Drawable* targetGraphic = nullptr;

protected:
    void OnCreated() override;
};

} // namespace Engine
