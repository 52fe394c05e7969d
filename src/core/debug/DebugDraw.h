#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

// Guide lines for development tools, given out only while the developer profile enables drawing.
namespace Lumafen::DebugDraw {

struct Line {
    Engine::Vec3 start;
    Engine::Vec3 end;
    Engine::Color color;
    float duration = 0;
};

// Where a tool picks the lines up. The game itself never shows them.
Engine::Signal<const Line&>& OnLine();

// A clear colour stands for red.
void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color = Engine::CLEAR, float duration = 0);
void DrawColoredRectangle(Engine::Vec3 center, float width, float height, Engine::Color color, float duration = 0);
// Turns a rectangle of negative width or height the right way round.
void SafeCheckRectange(Engine::Rect& rect);

// No tool shows these shapes.
inline void DrawRectangle(const Engine::Rect& /*rect*/) {}
inline void DrawRectangle(Engine::Vec3 /*center*/, Engine::Vec2 /*size*/) {}
inline void DrawEllipse(const Engine::Rect& /*bounds*/) {}
inline void DrawEllipse(Engine::Vec3 /*center*/, Engine::Vec2 /*size*/) {}
inline void DrawHandlesRectangle(const Engine::Rect& /*rect*/) {}
inline void DrawBoxCollider(const Engine::Rect& /*bounds*/) {}

} // namespace Lumafen::DebugDraw
