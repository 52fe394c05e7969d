#pragma once

#include "engine/scene/Object.h"

#include <array>

// Short forms for placing objects and going through their children.
namespace Utilities::TransformExtension {

// In the world.
void SetX(Engine::Object& object, float value);
void SetY(Engine::Object& object, float value);
void SetZ(Engine::Object& object, float value);

// From a widget's anchors.
inline void SetAnchoredX(Engine::Object& rect, float value) {
    rect.SetOffset(WithX(rect.Offset(), value));
}

inline void SetAnchoredY(Engine::Object& rect, float value) {
    rect.SetOffset(WithY(rect.Offset(), value));
}

inline void SetScaleX(Engine::Object& object, float value) {
    object.SetScale(WithX(object.Scale(), value));
}

inline void SetScaleY(Engine::Object& object, float value) {
    object.SetScale(WithY(object.Scale(), value));
}

void FlipX(Engine::Object& object);
void FlipY(Engine::Object& object);
// A direction below 1 is the mirrored one.
void FlipX(Engine::Object& object, int direction);
void FlipY(Engine::Object& object, int direction);
void Reset(Engine::Object& object);

inline std::vector<Engine::Object*> GetChildren(const Engine::Object& object) {
    return object.Children();
}

// Itself and all beneath it, breadth first.
std::vector<Engine::Object*> GetAllChildren(Engine::Object& object);

// Reorders the children by a key; equal ones keep their order.
template <class F>
void Sort(Engine::Object& object, F keyOf) {
    auto children = object.Children();
    std::ranges::stable_sort(children, {}, [&keyOf](Engine::Object* child) { return keyOf(*child); });
    for (Engine::Object* child : children)
        child->MoveToFront();
}

// A widget's rectangle and its points, measured from its anchors.
Engine::Rect Bounds(const Engine::Object& rect);
Engine::Vec2 TopLeft(const Engine::Object& rect);
Engine::Vec2 TopRight(const Engine::Object& rect);
Engine::Vec2 BotLeft(const Engine::Object& rect);
Engine::Vec2 BotRight(const Engine::Object& rect);
Engine::Vec2 Center(const Engine::Object& rect);

Engine::Vec3 WorldToCanvasPoint(const Engine::Object& mainCanvas, Engine::Vec3 worldPos);
// Clockwise from the bottom left.
std::array<Engine::Vec2, 4> GetScreenCoordinateOfUIRect(const Engine::Object& rect);

} // namespace Utilities::TransformExtension

namespace Utilities::VectorExtension {

inline bool InsideBounds(Engine::Vec2 position, const Engine::Rect& bounds) {
    return bounds.Contains(position);
}

} // namespace Utilities::VectorExtension
