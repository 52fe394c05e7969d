#include "toolkit/extensions/CameraExtension.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Utilities::CameraExtension {

Vec2 GetSize(const Camera& camera) {
    return Vec2{Screen::Aspect(), 1} * (2 * camera.halfHeight);
}

Vec2 Size(const Camera& camera) {
    return GetSize(camera);
}

Rect OrthographicBounds(const Camera& camera) {
    return Rect::Around(camera.Position().XY(), GetSize(camera));
}

bool InsideCamera(const Camera& camera, Vec3 worldPosition) {
    return OrthographicBounds(camera).Contains(worldPosition.XY());
}

Vec3 MouseScreenToWorldPoint(const Camera& camera) {
    return CameraHelper::MouseScreenToWorldPoint(&camera);
}

Vec3 ConvertToWorldPosition(const Camera& camera, Vec2 screenPoint) {
    return WithZ(camera.ScreenToWorld(screenPoint).XY());
}

Vec3 ConvertToWorldPosition(const Camera& camera, const Object& rect) {
    return CameraHelper::ConvertToWorldCameraPosition(camera, camera, rect);
}

} // namespace Utilities::CameraExtension

namespace Utilities::CameraHelper {

Vec3 ConvertToWorldCameraPosition(const Camera& worldCamera, const Camera& uiCamera, const Object& rect) {
    return CameraExtension::ConvertToWorldPosition(worldCamera, uiCamera.WorldToScreen(rect.Position()));
}

Vec3 MouseScreenToWorldPoint(const Camera* camera) {
    const Affine toWorld = Camera::ViewOf(camera ? camera : Camera::Main()).Inverse();
    return WithZ(toWorld.Point(Input::Instance().PointerPosition()));
}

Vec3 WorldToCanvasPoint(Vec3 worldPos, const Object& canvas) {
    const Vec2 onScreen = Camera::ViewOf(Camera::Main()).Point(worldPos.XY());
    const Vec2 viewport{onScreen.x / Screen::Size().x, onScreen.y / Screen::Size().y};
    return WithZ(viewport * canvas.Size() - canvas.Size() / 2);
}

} // namespace Utilities::CameraHelper
