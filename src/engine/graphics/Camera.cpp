/*
 * Keeps one shared main camera and converts points between world, screen and viewport, with the
 * affine from ViewOf behind the conversions.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Shared.h"

namespace Engine {
namespace {

struct MainCamera {
    Handle<Camera> camera;
};

} // namespace

Camera* Camera::Main() {
    return Shared<MainCamera>().camera;
}

void Camera::MakeMain() {
    Shared<MainCamera>().camera = this;
}

Affine Camera::ViewOf(const Camera* camera) {
    // Screen pixels to one world unit: on a screen 1560 high, a halfHeight of 5 gives 1560 / 2 / 5
    // = 156. The width shown follows from the same zoom.
    const float zoom = Screen::Size().y / 2 / (camera ? camera->halfHeight : REST_HALF_HEIGHT);
    const Vec2 center = camera ? camera->Position().XY() : Vec2{};
    return Affine::Of(Screen::Size() / 2 - center * zoom, 0, {zoom, zoom});
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return ViewOf(this).Point(world.XY());
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return WithZ(ViewOf(this).Inverse().Point(screen));
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    const Vec2 screen = WorldToScreen(world);
    return {screen.x / Screen::Size().x, screen.y / Screen::Size().y};
}

Vec3 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(viewport * Screen::Size());
}

} // namespace Engine
