#include "toolkit/extensions/TransformExtension.h"

#include "engine/scene/Anchor.h"
#include "engine/ui/Canvas.h"
#include "toolkit/extensions/CameraExtension.h"

#include <algorithm>

using namespace Engine;

namespace Utilities::TransformExtension {
namespace {

void SetAxis(Object& object, float Vec3::*axis, float value) {
    Vec3 position = object.Position();
    position.*axis = value;
    object.SetPosition(position);
}

float Facing(float scale, int direction) {
    return direction < 1 ? -std::abs(scale) : std::abs(scale);
}

} // namespace

void SetX(Object& object, float value) {
    SetAxis(object, &Vec3::x, value);
}

void SetY(Object& object, float value) {
    SetAxis(object, &Vec3::y, value);
}

void SetZ(Object& object, float value) {
    SetAxis(object, &Vec3::z, value);
}

void FlipX(Object& object) {
    object.SetScale(WithX(object.Scale(), -object.Scale().x));
}

void FlipY(Object& object) {
    object.SetScale(WithY(object.Scale(), -object.Scale().y));
}

void FlipX(Object& object, int direction) {
    object.SetScale(WithX(object.Scale(), Facing(object.Scale().x, direction)));
}

void FlipY(Object& object, int direction) {
    object.SetScale(WithY(object.Scale(), Facing(object.Scale().y, direction)));
}

void Reset(Object& object) {
    object.SetLocalPosition({});
    object.SetScale(1);
    object.SetRotation(0);
}

std::vector<Object*> GetAllChildren(Object& object) {
    std::vector<Object*> all{&object};
    for (std::size_t i = 0; i < all.size(); ++i)
        std::ranges::copy(all[i]->Children(), std::back_inserter(all));
    return all;
}

Rect Bounds(const Object& rect) {
    const Vec2 min = rect.Offset().XY() - rect.Pivot() * rect.Size();
    return {min, min + rect.Size()};
}

Vec2 TopLeft(const Object& rect) {
    return Bounds(rect).At(Anchor::TOP_LEFT);
}

Vec2 TopRight(const Object& rect) {
    return Bounds(rect).max;
}

Vec2 BotLeft(const Object& rect) {
    return Bounds(rect).min;
}

Vec2 BotRight(const Object& rect) {
    return Bounds(rect).At(Anchor::BOTTOM_RIGHT);
}

Vec2 Center(const Object& rect) {
    return Bounds(rect).Center();
}

Vec3 WorldToCanvasPoint(const Object& mainCanvas, Vec3 worldPos) {
    return CameraHelper::WorldToCanvasPoint(worldPos, mainCanvas);
}

std::array<Vec2, 4> GetScreenCoordinateOfUIRect(const Object& rect) {
    const auto* canvas = rect.FindAbove<Canvas>();
    const Affine toScreen = Camera::ViewOf(canvas ? canvas->camera.Get() : Camera::Main()) * rect.LocalToWorld();
    const auto corner = [&](Vec2 share) { return toScreen.Point(rect.LocalRect().At(share)); };
    return {corner(Anchor::BOTTOM_LEFT), corner(Anchor::TOP_LEFT), corner(Anchor::TOP_RIGHT),
            corner(Anchor::BOTTOM_RIGHT)};
}

} // namespace Utilities::TransformExtension
