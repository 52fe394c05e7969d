/*
 * Fits a root canvas to its camera's view, and hands view, depth and sorting order to the
 * placements beneath. Fit writes the object's size, scale and position and records a print of what
 * they depend on; OnLateUpdate takes a new print and fits again only if the two differ. A canvas
 * within another is never fitted and acts through Adjust alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Placement.h"
#include "engine/scene/Object.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    // A weighted geometric mean of the two ratios: with 4 across, 1 up and a matchHeight of 0.5 it
    // is 2 * 1 = 2.
    return std::pow(screen.x / referenceSize.x, 1 - matchHeight) * std::pow(screen.y / referenceSize.y, matchHeight);
}

void Canvas::Fit() {
    Object& object = Owner();
    if (object.Parent()->FindAbove<Canvas>())
        return;
    const Affine view = Camera::ViewOf(camera);
    const Affine toWorld = view.Inverse();
    object.SetSizeDelta(Screen::Size() / ScaleFactor());
    object.SetScale(ScaleFactor() * toWorld.xAxis.x);
    object.SetPosition(WithZ(toWorld.Point(Screen::Size() / 2), object.Position().z));
    // Printed after the writes, because the print holds the object's own stamp; an earlier one
    // would differ in the next frame.
    Print(mFitted, view);
}

void Canvas::Print(LayoutPrint& print, const Affine& view) const {
    const Object& parent = *Owner().Parent();
    print.Clear();
    print << Screen::Size() << view << referenceSize << matchHeight << parent.LocalToWorld() << parent.LocalRect()
          << parent.Position().z << Owner();
}

void Canvas::OnEnabled() {
    mIsRoot = !Owner().Parent()->FindAbove<Canvas>();
    Fit();
}

void Canvas::OnLateUpdate() {
    if (!mIsRoot)
        return;
    Print(mNow, Camera::ViewOf(camera));
    if (mNow != mFitted)
        Fit();
}

void Canvas::Adjust(Placement& placement) const {
    if (!placement.onCanvas) {
        placement.view = Camera::ViewOf(camera);
        placement.canvasDepth = placement.depth;
    }
    // The first canvas to adjust a placement has to give it an order, whatever its overrideSorting
    // says.
    if (!placement.onCanvas || overrideSorting)
        placement.canvasOrder = sortingOrder;
    placement.onCanvas = true;
}

} // namespace Engine
