/*
 * Turns offsets, anchors, pivots and scales into rectangles and world placements, and back. Reads
 * go through Located, which computes a placement on demand and keeps it; setters change the raw
 * fields and call Moved to forget it. World setters convert through the parent and end in the
 * local ones.
 */
#include "engine/scene/Object.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Engine {

// The parent's placement is computed first, so a kept one implies kept ones all the way up. Moved
// depends on this when it stops at an object that has already forgotten its own.
const Object::Placed& Object::Located() const {
    if (mPlacedKept)
        return mPlaced;
    if (!mParent) {
        // Adding 0 turns a depth of minus zero into plain zero.
        mPlaced = {RectWithin({}), ToParent({}), mOffset.z + 0};
    } else {
        const Placed& above = mParent->Located();
        mPlaced = {RectWithin(above.rect), above.toWorld * ToParent(above.rect), mOffset.z + above.depth};
    }
    mPlacedKept = true;
    return mPlaced;
}

std::uint64_t Object::NewStamp() {
    // Objects may be built away from the main thread.
    static std::atomic<std::uint64_t> last = 0;
    // Only uniqueness matters, so relaxed order is enough. The first stamp is 1.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Object::Moved() {
    if (!std::exchange(mPlacedKept, false))
        return;
    for (const auto& child : mChildren)
        child->Moved();
}

Rect Object::WorldRect() const {
    const Placed& placed = Located();
    return placed.toWorld.Bounds(placed.rect);
}

Vec3 Object::ToWorld(Vec3 local) const {
    return WithZ(LocalToWorld().Point(local.XY()), local.z + Located().depth);
}

Vec3 Object::ToLocal(Vec3 world) const {
    return WithZ(LocalToWorld().Inverse().Point(world.XY()), world.z - Located().depth);
}

Vec3 Object::LocalPosition() const {
    return mOffset + WithZ(AnchorPoint(ParentRect()));
}

void Object::SetLocalPosition(Vec3 position) {
    SetOffset(position - WithZ(AnchorPoint(ParentRect())));
}

Vec3 Object::Position() const {
    return ToWorld({});
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

float Object::WorldRotation() const {
    return mRotation + (mParent ? mParent->WorldRotation() : 0);
}

void Object::SetWorldRotation(float degrees) {
    SetRotation(mRotation + (degrees - WorldRotation()));
}

Vec2 Object::Size() const {
    return LocalRect().Size();
}

void Object::SetSize(Vec2 size) {
    // Undoes RectWithin: with anchors 0 and 1 in a parent 300 wide, a width of 280 is kept as -20.
    SetSizeDelta(size - ParentRect().Size() * (mAnchorMax - mAnchorMin));
}

Object& Object::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
    SetSizeDelta(size);
    // Moves from the centre to the pivot: at width 100, pivot 0 and position 0 the offset is -50,
    // so the rectangle spans -50 to 50.
    SetOffset(WithZ(position + size * (mPivot - Vec2{0.5f, 0.5f}), mOffset.z));
    return *this;
}

Object& Object::Stretch(Insets margin) {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({-margin.left - margin.right, -margin.top - margin.bottom});
    // With margins of 10 left and 30 right and a pivot of 0.5, the size delta is -40 and the
    // offset 10 - 20 = -10.
    SetOffset(WithZ(Vec2{margin.left, margin.bottom} + mSizeDelta * mPivot, mOffset.z));
    return *this;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
    if (&parent == mParent)
        return;
    if (parent.IsWithin(*this))
        throw std::logic_error("The object " + name + " cannot become its own descendant");
    // Read before the move, since afterwards the same fields are taken relative to the new parent.
    const Affine world = LocalToWorld();
    const Vec3 position = Position();
    const Vec2 size = Size();
    parent.mChildren.push_back(Detach());
    mParent = &parent;
    Moved();
    if (keepWorldPlacement) {
        // A mirror image stays a negative x scale rather than becoming a half turn.
        const Affine local = parent.LocalToWorld().Inverse() * world;
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        SetScale({local.xAxis.Length() * mirror, local.yAxis.Length()});
        // The mirror is put on x, so the y axis alone gives the angle: a quarter turn has y axis
        // (-1, 0), and atan2(1, 0) is 90 degrees.
        SetRotation(std::atan2(-local.yAxis.x, local.yAxis.y) / RADIANS_PER_DEGREE);
        SetSize(size);
        SetPosition(position);
    }
    // Comes last, so that callbacks set off by the new parent's activity see the final placement.
    RefreshActivity();
}

} // namespace Engine
