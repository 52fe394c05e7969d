#pragma once

#include "engine/graphics/Camera.h"

namespace Utilities {

// A widget that the player can drag, either itself or as a copy; it must be spawned to be copied.
class UIDragableItem : public Engine::Component {
public:
    // On the copy, once.
    virtual void Cloned() {}
    // On whichever of the two is dragged.
    virtual void BeginDrag();
    virtual void EndDrag();
    virtual void Drag() {}

    Engine::Handle<Engine::Camera> renderCamera; // the main camera when unset
    bool dragOriginal = false;
    bool enableDrag = true;
    bool dragging = false;

protected:
    void OnCreated() override;

private:
    void SetDragging(bool value);
};

} // namespace Utilities
