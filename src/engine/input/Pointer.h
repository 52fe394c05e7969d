#pragma once

#include "engine/math/Vec.h"

namespace Engine {

// What the pointer is doing, as widgets hear of it.
struct PointerEvent {
    Vec2 position;   // on screen
    Vec3 world;      // the same point as the canvas under it sees it
    Vec2 worldDelta; // since the last event
};

// Mixed into a component that wants the presses on its object and on the widgets beneath it. The nearest such object
// above the widget that was hit gets them.
class PointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Wherever the press ends, also when it turns into somebody else's drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After the up, when the press ends where it began.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerTarget() = default;
};

// The same for drags and the wheel.
class DragTarget {
public:
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    // Positive notches are away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragTarget() = default;
};

} // namespace Engine
