/*
 * Builds tweens that carry a value of an object, drawable, camera or caller from where it stands
 * to a given end. Those that show a value come down to Starting, which registers a state with the
 * shared TweenPlayer and gives it a capture that reads the starting value and an apply that shows
 * a share of the way. Property adds the interpolation, Field binds it to a plain variable, and
 * Placement to a getter and setter of Object. Delayed calls and sequences are states without
 * either function, and the two kill functions pick states by target or by tag.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Shared.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Tweens {
namespace {

// A tween that reads a starting value when it begins, and then shows it at each share of the way.
template <class Get, class Show>
Tween Starting(const Tracked& target, float seconds, Get get, Show show) {
    const auto state = Shared<TweenPlayer>().Add(target, seconds);
    // Both functions below share this one value: capture fills it when the tween begins, and apply
    // reads it from then on. Before that it holds only a default, so apply must not run before
    // capture.
    const auto from = std::make_shared<decltype(get())>();
    state->capture = [from, get] { *from = get(); };
    state->apply = [from, show](float share) { show(*from, share); };
    return Tween(state);
}

template <class T, class Get, class Set>
Tween Property(const Tracked& target, T to, float seconds, Get get, Set set) {
    // A share of exactly 1 sets `to` itself, so that rounding in Lerp cannot leave the value just
    // beside its end.
    return Starting(target, seconds, get,
                    [to, set](const T& from, float share) { set(share == 1 ? to : Lerp(from, to, share)); });
}

// Both lambdas keep a reference to the field, so it must live as long as the target, whose life
// decides whether the tween is active.
template <class T>
Tween Field(const Tracked& target, T& field, T to, float seconds) {
    return Property(
        target, to, seconds, [&field] { return field; }, [&field](const T& value) { field = value; });
}

// A placement goes through its setter, which tells what is beneath that it moved.
template <class T>
Tween Placement(Object& target, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return Property(target, to, seconds, std::bind_front(get, &target), std::bind_front(set, &target));
}

// A way to read and write where an object is.
struct Space {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Space WORLD{&Object::Position, &Object::SetPosition};
constexpr Space LOCAL{&Object::LocalPosition, &Object::SetLocalPosition};

Tween MoveIn(Space space, Object& target, Vec3 to, float seconds) {
    return Placement(target, space.get, space.set, to, seconds);
}

// Only one axis is written; the others are read afresh at each step. So MoveX and MoveY can run on
// one object together: if y has reached 3 when x is to show 5, the position becomes {5, 3}.
Tween MoveAlong(Space space, float Vec3::*axis, Object& target, float to, float seconds) {
    const auto set = [=, &target](float value) {
        Vec3 position = (target.*space.get)();
        position.*axis = value;
        (target.*space.set)(position);
    };
    return Property(
        target, to, seconds, [=, &target] { return (target.*space.get)().*axis; }, set);
}

} // namespace

Tween Move(Object& target, Vec3 to, float seconds) {
    return MoveIn(WORLD, target, to, seconds);
}

Tween MoveX(Object& target, float to, float seconds) {
    return MoveAlong(WORLD, &Vec3::x, target, to, seconds);
}

Tween MoveY(Object& target, float to, float seconds) {
    return MoveAlong(WORLD, &Vec3::y, target, to, seconds);
}

Tween LocalMove(Object& target, Vec3 to, float seconds) {
    return MoveIn(LOCAL, target, to, seconds);
}

Tween LocalMoveX(Object& target, float to, float seconds) {
    return MoveAlong(LOCAL, &Vec3::x, target, to, seconds);
}

Tween LocalMoveY(Object& target, float to, float seconds) {
    return MoveAlong(LOCAL, &Vec3::y, target, to, seconds);
}

Tween Offset(Object& target, Vec2 to, float seconds) {
    // The depth is read at this call, not when the tween begins, so a z that changes during a
    // delay is carried back to this one.
    return Placement(target, &Object::Offset, &Object::SetOffset, WithZ(to, target.Offset().z), seconds);
}

Tween Scale(Object& target, Vec2 to, float seconds) {
    return Placement(target, &Object::Scale, &Object::SetScale, to, seconds);
}

Tween Scale(Object& target, float to, float seconds) {
    return Scale(target, Vec2{to, to}, seconds);
}

Tween PunchScale(Object& target, Vec2 punch, float seconds, int swingsPerSecond, float elasticity) {
    // A swing is half a sine wave, to one side. 10 a second for 0.35 seconds gives floor(3.5) = 3,
    // and a very short punch still gets 2, one to each side.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(swingsPerSecond) * seconds));
    const auto show = [=, &target](Vec2 rest, float share) {
        // The swings die down with 1 - share. With 2 swings and an elasticity of 0.5, share 0.25
        // shows 0.75 of the punch, share 0.75 shows -0.25 * 0.5 = -0.125 of it, and share 1 shows
        // the resting scale.
        const float swing = std::sin(share * swings * std::numbers::pi_v<float>) * (1 - share);
        target.SetScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
    // The default ease would crowd the swings into the early part of the tween.
    return Starting(
               target, seconds, [&target] { return target.Scale(); }, show)
        .SetEase(Ease::Linear);
}

// The bare number is interpolated, so from 350 to 10 it turns 340 degrees back, not 20 onward.
Tween Rotate(Object& target, float degrees, float seconds) {
    return Placement(target, &Object::Rotation, &Object::SetRotation, degrees, seconds);
}

Tween Fade(Drawable& target, float alpha, float seconds) {
    return Field(target, target.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return Field(target, target.alpha, alpha, seconds);
}

// Writes the alpha too, so a Fade running on the same drawable would compete with it.
Tween Tint(Drawable& target, Color to, float seconds) {
    return Field(target, target.color, to, seconds);
}

Tween CameraSize(Camera& target, float halfHeight, float seconds) {
    return Field(target, target.halfHeight, halfHeight, seconds);
}

// Here the start is the caller's number, not something read from the owner, which serves for the
// tween's lifetime and for Kill.
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Property(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

// The duration is the wait: the state shows nothing, and the action is its completion.
Tween DelayedCall(const Tracked& owner, float seconds, Action action) {
    return Tween(Shared<TweenPlayer>().Add(owner, seconds)).OnComplete(std::move(action));
}

Tween Sequence(const Tracked& owner) {
    return Tween(Shared<TweenPlayer>().Add(owner, 0)).SetEase(Ease::Linear);
}

void Kill(const Tracked& target, bool complete) {
    Shared<TweenPlayer>().Kill([life = target.Life()](const TweenState& each) { return each.target == life; },
                               complete);
}

void KillTagged(std::string_view tag, bool complete) {
    // The view is captured without copying the text, so the predicate is good only while the
    // caller's string lives.
    Shared<TweenPlayer>().Kill([tag](const TweenState& each) { return each.tag == tag; }, complete);
}

} // namespace Engine::Tweens
