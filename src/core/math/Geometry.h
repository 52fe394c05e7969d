#pragma once

#include "engine/math/Rect.h"

// Tests on segments, rectangles and upright ellipses, whose sizes are their semi-axes.
namespace Lumafen::MathUtils {

// Where a segment lies, as seen from an ellipse.
inline constexpr int Intersection_OUT_SIDE = 0;
inline constexpr int Intersection_IN_SIDE = 1;
inline constexpr int Intersection_CUT = 2;

// A point on the outline is outside.
bool isPointInsideEllipse(Engine::Vec2 point, Engine::Vec2 ellipsePos, Engine::Vec2 ellipseSize);
bool isPointInsideEllipse(Engine::Vec2 point, Engine::Vec2 ellipsePos, float ellipseWidth, float ellipseHeight);

// Whether two segments meet. Parallel ones never do.
bool lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// Whether the segment meets an edge of the rectangle.
bool checkLineIntersect(Engine::Vec2 lineStart, Engine::Vec2 lineEnd, const Engine::Rect& rect);

int intersectEllipseLine(Engine::Vec2 center, float rx, float ry, Engine::Vec2 a1, Engine::Vec2 a2);
bool intersectEllipseRectangle(Engine::Vec2 center, float rx, float ry, const Engine::Rect& rect);
bool rectInsideEllipse(Engine::Vec2 center, float rx, float ry, const Engine::Rect& rect);

// Whether the direction from p to q lies in that range, which may go on past 180 degrees.
bool inAngle(Engine::Vec2 p, Engine::Vec2 q, float fromDeg, float toDeg);
// Whether the rectangle reaches into a sector of the ellipse, which is turned half round for the left side.
bool intersectOrOverlapEllipseRectangle(Engine::Vec2 center, float rx, float ry, const Engine::Rect& rect,
                                        float fromAngle, float toAngle, bool rightSide, bool drawBox = false);

} // namespace Lumafen::MathUtils
