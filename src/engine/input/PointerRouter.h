#pragma once

#include "engine/graphics/Stage.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"

namespace Engine {

// Turns the pointer's presses and moves into events on widgets.
class PointerRouter {
public:
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    // Ends a press without a click.
    void Cancel();
    void Wheel(Vec2 position, float notches);

    // The object of the front-most widget that takes the pointer at that screen point.
    Object* WidgetAt(Vec2 position);

private:
    Object* Hover(Vec2 position);
    PointerEvent Advance(Vec2 position);

    Affine mToWorld;
    Vec2 mPosition;
    Vec2 mPressPosition;
    Handle<Object> mHovered;
    Handle<Object> mPressed;
    Handle<Object> mDragged;
    bool mDragging = false;
};

} // namespace Engine
