#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/LayoutPrint.h"

namespace Engine {

// The root of a tree of widgets. It sizes and scales its object to cover its camera's view, so that what lies beneath
// is laid out in reference pixels. A canvas within another only gives its part a sorting order of its own.
class Canvas : public Component {
public:
    explicit Canvas(int pSortingOrder = 0) : sortingOrder(pSortingOrder) {}

    // Screen pixels to one reference pixel.
    float ScaleFactor() const;
    // Done at the end of every frame in which the screen, the view or the fields below have changed; call it to have
    // a change take effect at once.
    void Fit();

    int sortingOrder;
    // For a canvas within another: false leaves it in its parent's order.
    bool overrideSorting = true;
    // Null is the view at rest, whatever the main camera does.
    Handle<Camera> camera;
    Vec2 referenceSize = Screen::REFERENCE_SIZE;
    // 0 keeps the reference width on every screen, 1 the reference height.
    float matchHeight = 1;

private:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void Adjust(Placement& placement) const override;
    void Print(LayoutPrint& print, const Affine& view) const;

    bool mIsRoot = false;
    LayoutPrint mFitted;
    LayoutPrint mNow;
};

} // namespace Engine
