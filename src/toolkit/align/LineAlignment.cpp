/*
 * Computes even places for the active children and moves them there, at once or over several
 * frames. Collect fills mChildren and gives their places in the same order, PlacesFor turns the
 * count into targets, and Blend pairs all three by index, so Collect must run before Blend.
 */
#include "toolkit/align/LineAlignment.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

// Without a slant, three children 100 apart lie at 0, 100, 200 for First, -200, -100, 0 for Last
// and -100, 0, 100 for Middle. HorizontalAlignment casts its type to Origin, so both enums must
// keep the same order.
LineAlignment::Places LineAlignment::Line(int count, Origin origin, Vec2 along, Vec2 slant) {
    const auto steps = static_cast<float>(count - 1);
    Vec2 first;
    if (origin == Origin::Last)
        first = -(along + slant) * steps;
    else if (origin == Origin::Middle)
        first = slant - along * steps / 2;
    Places places;
    for (int i = 0; i < count; ++i)
        places.push_back(first + (along + slant) * static_cast<float>(i));
    return places;
}

LineAlignment::Places LineAlignment::Collect() {
    mChildren.clear();
    Places places;
    for (Object* child : Owner().Children()) {
        if (child->IsActive()) {
            mChildren.emplace_back(child);
            places.push_back((IsAnchored() ? child->Offset() : child->LocalPosition()).XY());
        }
    }
    return places;
}

void LineAlignment::Blend(const Places& from, const Places& to, float share) {
    for (std::size_t i = 0; i < std::min({mChildren.size(), from.size(), to.size()}); ++i) {
        Object* child = mChildren[i];
        if (!child)
            continue;
        const Vec3 place = WithZ(Lerp(from[i], to[i], share), child->Offset().z);
        if (IsAnchored())
            child->SetOffset(place);
        else
            child->SetLocalPosition(place);
    }
}

void LineAlignment::Align() {
    const Places places = PlacesFor(static_cast<int>(Collect().size()));
    Blend(places, places, 1);
}

void LineAlignment::AlignByTweener(Action onFinish) {
    StartRoutine(IE_Move(std::move(onFinish)));
}

Routine LineAlignment::IE_Move(Action onFinish) {
    const Places from = Collect();
    Routine move = IEArrangeChildren(from, PlacesFor(static_cast<int>(from.size())), MOVE_SECONDS);
    co_await move;
    // This second wait puts onFinish about half a second after the start, not at the end of the
    // move.
    co_await Seconds(MOVE_SECONDS);
    Raise(onFinish);
}

Routine LineAlignment::IEArrangeChildren(Places from, Places to, float duration) {
    Collect();
    // With frames of 0.1 and a duration of 0.25 the shares are 0.4 and 0.8, so the Blend after the
    // loop is what reaches the targets.
    for (float time = Time::Delta(); time < duration; time += Time::Delta()) {
        Blend(from, to, time / duration);
        co_await NextFrame();
    }
    Blend(to, to, 1);
}

} // namespace Utilities
