#include "engine/ui/Canvas.h"

#include "engine/graphics/Placement.h"
#include "engine/scene/Object.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    return std::pow(screen.x / referenceSize.x, 1 - matchHeight) * std::pow(screen.y / referenceSize.y, matchHeight);
}

void Canvas::Fit() {
    Object& object = Owner();
    if (object.Parent()->FindAbove<Canvas>())
        return;
    const Affine toWorld = Camera::ViewOf(camera).Inverse();
    object.sizeDelta = Screen::Size() / ScaleFactor();
    object.SetScale(ScaleFactor() * toWorld.xAxis.x);
    object.SetPosition(WithZ(toWorld.Point(Screen::Size() / 2), object.Position().z));
}

void Canvas::OnEnabled() {
    mIsRoot = !Owner().Parent()->FindAbove<Canvas>();
    Fit();
}

void Canvas::OnLateUpdate() {
    if (mIsRoot)
        Fit();
}

void Canvas::Adjust(Placement& placement) const {
    if (!placement.onCanvas) {
        placement.view = Camera::ViewOf(camera);
        placement.canvasDepth = placement.depth;
    }
    if (!placement.onCanvas || overrideSorting)
        placement.canvasOrder = sortingOrder;
    placement.onCanvas = true;
}

} // namespace Engine
