#pragma once

#include "engine/graphics/Screen.h"
#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

namespace Engine {

// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    // Shows the reference screen's height.
    static constexpr float REST_HALF_HEIGHT = Screen::REFERENCE_SIZE.y / PIXELS_PER_UNIT / 2;

    // The one that the world outside canvases is seen through; null when there is none.
    static Camera* Main();
    void MakeMain();

    // From world to screen. Without a camera, the view is that of one at rest on the origin.
    static Affine ViewOf(const Camera* camera);

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Viewport points are shares of the screen, from the bottom left.
    Vec2 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec2 viewport) const;

    float halfHeight = REST_HALF_HEIGHT;
};

} // namespace Engine
