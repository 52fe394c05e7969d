#pragma once

#include "engine/base/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"

namespace Engine {

// Lets the player drag, fling and wheel a child that is larger than this object. It clips to its rectangle, runs on
// real time, and springs back from beyond the ends.
class ScrollView : public Component, public DragTarget {
public:
    // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return mDragging; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Object* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Vec2 velocity; // reference pixels a second
    // With the normalised position, in every frame in which the content has moved.
    Signal<Vec2> onValueChanged;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    // The offsets between which the content covers the view. A smaller content stays at the top left.
    Rect Range() const;
    Vec2 Overshoot() const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void Glide(float seconds);

    Vec2 mLastOffset;
    bool mDragging = false;
};

} // namespace Engine
