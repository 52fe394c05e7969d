#include "engine/scene/Object.h"

#include <stdexcept>

namespace Engine {

Object::Placed Object::Located() const {
    if (!mParent)
        return {RectWithin({}), ToParent({})};
    const Placed above = mParent->Located();
    return {RectWithin(above.rect), above.toWorld * ToParent(above.rect)};
}

Affine Object::LocalToWorld() const {
    return Located().toWorld;
}

Rect Object::WorldRect() const {
    const Placed placed = Located();
    return placed.toWorld.Bounds(placed.rect);
}

Vec3 Object::ToWorld(Vec3 local) const {
    return WithZ(LocalToWorld().Point(local.XY()), local.z + Depth());
}

Vec3 Object::ToLocal(Vec3 world) const {
    return WithZ(LocalToWorld().Inverse().Point(world.XY()), world.z - Depth());
}

Vec3 Object::LocalPosition() const {
    return offset + WithZ(AnchorPoint(ParentRect()));
}

void Object::SetLocalPosition(Vec3 position) {
    offset = position - WithZ(AnchorPoint(ParentRect()));
}

Vec3 Object::Position() const {
    return ToWorld({});
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

float Object::WorldRotation() const {
    return rotation + (mParent ? mParent->WorldRotation() : 0);
}

void Object::SetWorldRotation(float degrees) {
    rotation += degrees - WorldRotation();
}

Vec2 Object::Size() const {
    return LocalRect().Size();
}

void Object::SetSize(Vec2 size) {
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

Object& Object::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    offset = WithZ(position + size * (pivot - Vec2{0.5f, 0.5f}), offset.z);
    return *this;
}

Object& Object::Stretch(Insets margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-margin.left - margin.right, -margin.top - margin.bottom};
    offset = WithZ(Vec2{margin.left, margin.bottom} + sizeDelta * pivot, offset.z);
    return *this;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
    if (&parent == mParent)
        return;
    if (parent.IsWithin(*this))
        throw std::logic_error("The object " + name + " cannot become its own descendant");
    const Affine world = LocalToWorld();
    const Vec3 position = Position();
    const Vec2 size = Size();
    parent.mChildren.push_back(Detach());
    mParent = &parent;
    if (keepWorldPlacement) {
        // A mirror image stays a negative x scale rather than becoming a half turn.
        const Affine local = parent.LocalToWorld().Inverse() * world;
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        scale = {local.xAxis.Length() * mirror, local.yAxis.Length()};
        rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / RADIANS_PER_DEGREE;
        SetSize(size);
        SetPosition(position);
    }
    RefreshActivity();
}

} // namespace Engine
