/*
 * Sends guide lines to whichever tools listen on OnLine; DrawLine is the one place here that
 * raises it, and only while the developer profile allows drawing.
 */
#include "core/debug/DebugDraw.h"

#include "core/settings/DevSetting.h"
#include "engine/base/Shared.h"

namespace Lumafen::DebugDraw {

using namespace Engine;

namespace {

constexpr Color DEFAULT_COLOR{1, 0, 0, 1};

bool IsEnabled() {
    return DevSetting::instance().profile.enableDraw;
}

} // namespace

Signal<const Line&>& OnLine() {
    return Shared<Signal<const Line&>>();
}

void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    if (IsEnabled())
        OnLine().Raise({start, end, color == CLEAR ? DEFAULT_COLOR : color, duration});
}

void DrawColoredRectangle(Vec3 center, float width, float height, Color color, float duration) {
    const Rect rect = Rect::Around(center.XY(), {width, height});
    // Starting at the last corner closes the outline: the edges run from (0,1) to (0,0), (1,0),
    // (1,1) and back to (0,1).
    Vec2 from{0, 1};
    for (const Vec2 to : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        DrawLine(WithZ(rect.At(from), center.z), WithZ(rect.At(to), center.z), color, duration);
        from = to;
    }
}

void SafeCheckRectange(Rect& rect) {
    // With drawing off, the rectangle stays as it came, even if its corners are swapped.
    if (!IsEnabled())
        return;
    if (rect.max.x < rect.min.x)
        std::swap(rect.min.x, rect.max.x);
    if (rect.max.y < rect.min.y)
        std::swap(rect.min.y, rect.max.y);
}

} // namespace Lumafen::DebugDraw
