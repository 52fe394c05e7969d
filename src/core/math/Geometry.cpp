/*
 * Decides how segments, rectangles and axis-aligned ellipses lie relative to each other. A
 * rectangle is split into its four edges, and a segment test is asked about them: lineLine against
 * another segment, intersectEllipseLine against an ellipse. Counting the edges that gave a certain
 * answer then tells crossing, containment and overlap apart. Both segment tests solve for a share
 * of the way along the segment, 0 at its start and 1 at its end.
 */
#include "core/math/Geometry.h"

#include "core/math/MathUtils.h"

#include <algorithm>
#include <array>

namespace Lumafen::MathUtils {

using namespace Engine;

namespace {

constexpr float FULL_TURN = 360;

struct Edge {
    Vec2 from;
    Vec2 to;
};

// Each corner starts one edge.
std::array<Edge, 4> Edges(const Rect& rect) {
    const Vec2 topLeft{rect.min.x, rect.max.y};
    const Vec2 bottomRight{rect.max.x, rect.min.y};
    return {{{rect.max, topLeft}, {topLeft, rect.min}, {rect.min, bottomRight}, {bottomRight, rect.max}}};
}

auto CountEdges(Vec2 center, float rx, float ry, const Rect& rect, int intersection) {
    return std::ranges::count_if(Edges(rect), [&](const Edge& edge) {
        return intersectEllipseLine(center, rx, ry, edge.from, edge.to) == intersection;
    });
}

bool IsOnSegment(float share) {
    return share >= 0 && share <= 1;
}

} // namespace

bool isPointInsideEllipse(Vec2 point, Vec2 ellipsePos, Vec2 ellipseSize) {
    return isPointInsideEllipse(point, ellipsePos, ellipseSize.x, ellipseSize.y);
}

bool isPointInsideEllipse(Vec2 point, Vec2 ellipsePos, float ellipseWidth, float ellipseHeight) {
    if (ellipseWidth <= 0 || ellipseHeight <= 0)
        return false;
    const float x = (point.x - ellipsePos.x) / ellipseWidth;
    const float y = (point.y - ellipsePos.y) / ellipseHeight;
    return x * x + y * y < 1;
}

// Solves for the crossing point's share along each segment; both must be on it. From (0,0)-(4,0)
// and (1,-1)-(1,3), `cross` is 16 and both shares are 4/16 = 0.25, the point (1,0). A `cross` of 0
// means parallel and must be ruled out before the divisions.
bool lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    const float cross = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    return cross != 0 && IsOnSegment(((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / cross) &&
           IsOnSegment(((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / cross);
}

// A segment wholly inside the rectangle meets no edge and gives false.
bool checkLineIntersect(Vec2 lineStart, Vec2 lineEnd, const Rect& rect) {
    return std::ranges::any_of(Edges(rect), [&](const Edge& edge) {
        return lineLine(lineStart.x, lineStart.y, lineEnd.x, lineEnd.y, edge.from.x, edge.from.y, edge.to.x, edge.to.y);
    });
}

// Solves a quadratic for where the endless line crosses the outline; `b` is half the usual
// coefficient, so the factors 2 and 4 drop out. With semi-axes 2 and 1 around the origin,
// (-4,0)-(4,0) gives a = 16, b = -8 and a discriminant of 16, so it enters at 0.25 and leaves at
// 0.75: a cut.
int intersectEllipseLine(Vec2 center, float rx, float ry, Vec2 a1, Vec2 a2) {
    // The dot product in the space where the ellipse is the unit circle.
    const auto dot = [&](Vec2 u, Vec2 v) { return u.x * (v.x / (rx * rx)) + u.y * (v.y / (ry * ry)); };
    const Vec2 direction = a2 - a1;
    const Vec2 start = a1 - center;
    const float a = dot(direction, direction);
    const float b = dot(direction, start);
    const float discriminant = b * b - a * (dot(start, start) - 1);
    if (discriminant < 0)
        return Intersection_OUT_SIDE;
    const float enters = (-b - sqrt(discriminant)) / a;
    const float leaves = (-b + sqrt(discriminant)) / a;
    if (IsOnSegment(enters) || IsOnSegment(leaves))
        return Intersection_CUT;
    // Neither crossing is on the segment here. It lies inside when one comes before its start and
    // the other after its end.
    return enters < 0 && leaves > 1 ? Intersection_IN_SIDE : Intersection_OUT_SIDE;
}

bool intersectEllipseRectangle(Vec2 center, float rx, float ry, const Rect& rect) {
    return CountEdges(center, rx, ry, rect, Intersection_CUT) > 0;
}

bool rectInsideEllipse(Vec2 center, float rx, float ry, const Rect& rect) {
    return CountEdges(center, rx, ry, rect, Intersection_IN_SIDE) == 4;
}

// The angle comes out between -180 and 180, so it is also tried one turn further on. For the range
// 150 to 210, a direction of -170 fails as it is and passes as 190.
bool inAngle(Vec2 p, Vec2 q, float fromDeg, float toDeg) {
    const auto isWithin = [&](float angle) { return angle >= fromDeg && angle <= toDeg; };
    const float angle = atanDeg(q.y - p.y, q.x - p.x);
    return isWithin(angle) || isWithin(angle + FULL_TURN);
}

bool intersectOrOverlapEllipseRectangle(Vec2 center, float rx, float ry, const Rect& rect, float fromAngle,
                                        float toAngle, bool rightSide, bool /*drawBox*/) {
    if (toAngle - fromAngle != FULL_TURN) {
        // For the left side a range of -45 to 45 becomes 135 to 225, which inAngle can handle
        // although it passes 180.
        const float turn = rightSide ? 0 : FULL_TURN / 2;
        const bool isOnSide = rightSide ? rect.max.x > center.x : rect.min.x < center.x;
        const auto isInSector = [&](const Edge& edge) {
            return inAngle(center, edge.from, fromAngle + turn, toAngle + turn);
        };
        if (!isOnSide || std::ranges::none_of(Edges(rect), isInSector))
            return false;
    }
    return CountEdges(center, rx, ry, rect, Intersection_OUT_SIDE) < 4;
}

} // namespace Lumafen::MathUtils
