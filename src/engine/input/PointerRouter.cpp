/*
 * Translates pointer positions into calls on the components of widgets. WidgetAt finds the object
 * under a point, HandlerOf climbs to the nearest one with a fitting target, and Send calls the
 * running targets there. A press remembers its press handler and its drag handler separately, and
 * Cancel lets go of both. Hover may refresh mToWorld through WidgetAt, so it comes before the
 * Advance that converts the new position.
 */
#include "engine/input/PointerRouter.h"

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// As a share of the screen's height: a finger that wobbles less still clicks.
constexpr float DRAG_THRESHOLD = 0.01f;

template <class Target>
Object* HandlerOf(Object* object) {
    while (object && !object->Get<Target>())
        object = object->Parent();
    return object;
}

// The type_identity_t keeps the arguments out of deduction, so their types come from the method's
// signature alone.
template <class Target, class... Args>
void Send(Object* object, void (Target::*method)(Args...), std::type_identity_t<Args>... args) {
    if (!object)
        return;
    for (Component* component : object->FindAll<Component>())
        if (auto* target = dynamic_cast<Target*>(component))
            if (&component->Owner() == object && component->IsRunning()) {
                (target->*method)(args...);
                // A widget may move as it answers, and the next touch in this frame must find it where it went.
                World::Current().NoteChange();
            }
}

} // namespace

Object* PointerRouter::WidgetAt(Vec2 position) {
    const Stage::Item* hit = Stage::OfThisFrame().HitTest(position);
    if (!hit)
        return nullptr;
    // A drag keeps the conversion it began with, so its world positions do not jump when it passes
    // over a widget with another view.
    if (!mDragging)
        mToWorld = hit->placement.view.Inverse();
    return &hit->drawable->Owner();
}

PointerEvent PointerRouter::Advance(Vec2 position) {
    const Vec2 delta = position - std::exchange(mPosition, position);
    return {position, WithZ(mToWorld.Point(position)), mToWorld.Direction(delta)};
}

Object* PointerRouter::Hover(Vec2 position) {
    Object* widget = WidgetAt(position);
    Object* handler = HandlerOf<PointerTarget>(widget);
    if (handler != mHovered) {
        const PointerEvent event{position, WithZ(mToWorld.Point(position)), {}};
        Send(std::exchange(mHovered, handler), &PointerTarget::OnPointerExit, event);
        Send(handler, &PointerTarget::OnPointerEnter, event);
    }
    return widget;
}

void PointerRouter::Move(Vec2 position) {
    Hover(position);
    const PointerEvent event = Advance(position);
    // On a screen 1560 high, the pointer must get more than 15.6 pixels away from the press.
    if (mDragged && !mDragging && (position - mPressPosition).Length() > DRAG_THRESHOLD * Screen::Size().y) {
        mDragging = true;
        // If one object handles both, it keeps the press and gets its up from Cancel, just before
        // the drag's end.
        if (mPressed.Get() != mDragged.Get())
            Send(std::exchange(mPressed, nullptr), &PointerTarget::OnPointerUp, event);
        Send(mDragged, &DragTarget::OnDragBegin, event);
    }
    if (mDragging)
        Send(mDragged, &DragTarget::OnDrag, event);
}

void PointerRouter::Press(Vec2 position) {
    Cancel();
    Object* widget = Hover(position);
    // With mPosition already set, the Advance below gives the down event a delta of zero.
    mPressPosition = mPosition = position;
    mPressed = HandlerOf<PointerTarget>(widget);
    mDragged = HandlerOf<DragTarget>(widget);
    Send(mPressed, &PointerTarget::OnPointerDown, Advance(position));
}

void PointerRouter::Release(Vec2 position) {
    Hover(position);
    const PointerEvent event = Advance(position);
    // Worked out before Cancel clears the press and the drag flag. When nothing is pressed or
    // hovered the two nulls match, and Send ignores the null that results.
    Object* clicked = !mDragging && mPressed.Get() == mHovered.Get() ? mPressed.Get() : nullptr;
    Cancel();
    Send(clicked, &PointerTarget::OnPointerClick, event);
}

void PointerRouter::Cancel() {
    // Advancing to the position already held gives an event with no movement.
    const PointerEvent event = Advance(mPosition);
    Object* dragged = std::exchange(mDragged, nullptr);
    Send(std::exchange(mPressed, nullptr), &PointerTarget::OnPointerUp, event);
    if (std::exchange(mDragging, false))
        Send(dragged, &DragTarget::OnDragEnd, event);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Send(HandlerOf<DragTarget>(WidgetAt(position)), &DragTarget::OnWheel, notches);
}

} // namespace Engine
