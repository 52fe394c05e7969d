/*
 * Moves the content by its offset in answer to drags, wheel notches and a glide in each frame. The
 * drag and wheel handlers shift the offset at once; OnLateUpdate then measures the speed while a
 * drag lasts and lets Glide spend it afterwards. Range gives the offsets allowed, and drag, wheel
 * and glide all ask Overshoot how far the content lies outside them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.1f;
constexpr float RESTING_SPEED = 5;
constexpr float SPRING = 14;
constexpr float GIVE_BEYOND_THE_END = 0.35f;
constexpr float PIXELS_PER_NOTCH = 110;

} // namespace

void ScrollView::OnCreated() {
    if (!Owner().Get<ClipRect>())
        Owner().Add<ClipRect>();
    // The gaps between the items must take a drag too.
    if (!Owner().Get<Drawable>())
        Owner().Add<Image>().color = CLEAR;
    Owner().Get<Drawable>()->catchesPointer = true;
}

void ScrollView::OnDisabled() {
    mDragging = false;
    velocity = {};
}

Rect ScrollView::Range() const {
    const Rect view = Owner().LocalRect();
    const Rect covered = content->ToParent(view).Bounds(content->LocalRect());
    // Only what sticks out can be scrolled. A view 300 high over content 1000 high leaves a slack
    // of 700, so the offset may rise 700 from where the top edges meet.
    const Vec2 slack{std::max(covered.Size().x - view.Size().x, 0.0f),
                     std::max(covered.Size().y - view.Size().y, 0.0f)};
    const Vec2 topLeft = content->Offset().XY() + Vec2{view.min.x - covered.min.x, view.max.y - covered.max.y};
    return {{topLeft.x - slack.x, topLeft.y}, {topLeft.x, topLeft.y + slack.y}};
}

Vec2 ScrollView::Overshoot() const {
    const Rect range = Range();
    const Vec2 at = content->Offset().XY();
    return (at - Vec2{std::clamp(at.x, range.min.x, range.max.x), std::clamp(at.y, range.min.y, range.max.y)}) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The offset falls as the position grows, hence the distance from the maximum. An axis with
    // nothing to scroll answers 0 across and 1 upwards, the top left.
    const Vec2 travelled = range.max - content->Offset().XY();
    return {range.Size().x > 0 ? travelled.x / range.Size().x : 0,
            range.Size().y > 0 ? travelled.y / range.Size().y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->SetOffset(content->Offset() +
                       WithZ((Range().At(Vec2{1, 1} - position) - content->Offset().XY()) * Axes()));
    velocity = {};
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    mDragging = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 delta = Owner().LocalToWorld().Inverse().Direction(event.worldDelta) * Axes();
    // Beyond an end the content follows at 35%: a drag of 10 moves it 3.5.
    content->SetOffset(content->Offset() + WithZ(delta * (Overshoot() == Vec2{} ? 1 : GIVE_BEYOND_THE_END)));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    mDragging = false;
}

void ScrollView::OnWheel(float notches) {
    content->SetOffset(content->Offset() + WithZ((vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * PIXELS_PER_NOTCH)));
    // The wheel stops dead at the ends instead of springing back.
    content->SetOffset(content->Offset() - WithZ(Overshoot()));
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0)
        return;
    // Blending evens out jerky frames: at 60 frames a second each one counts for about 23%.
    if (mDragging)
        velocity = Lerp(velocity, (content->Offset().XY() - mLastOffset) / seconds, Clamp01(seconds * SPRING));
    else
        Glide(seconds);
    if (std::exchange(mLastOffset, content->Offset().XY()) != content->Offset().XY())
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vec2 overshoot = Overshoot();
    // The exponential makes the spring independent of the frame rate; a sixtieth of a second
    // closes about 21% of the gap.
    const float pull = 1 - std::exp(-SPRING * seconds);
    velocity =
        velocity * (overshoot == Vec2{} ? std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds) : (1 - pull) * (1 - pull));
    if (!inertia || velocity.Length() < RESTING_SPEED)
        velocity = {};
    // The last unit of overshoot goes in one step, as a share of it would never reach zero.
    content->SetOffset(content->Offset() + WithZ(velocity * seconds - overshoot * (overshoot.Length() < 1 ? 1 : pull)));
}

} // namespace Engine
