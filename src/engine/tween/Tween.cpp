/*
 * Configures and steers a tween through a weak handle. Nearly every call passes through With,
 * which changes the shared state if it is still active and returns the handle for chaining.
 * Sequences are built by handing parts to the state, which then owns them. Most calls just set
 * fields for the next advance, but From and Complete act on the target at once.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace Engine {

template <class F>
Tween Tween::With(F change) const {
    // The lock keeps the state alive while the change runs, even if a callback lets go of it.
    if (const auto state = mState.lock(); state && state->IsActive())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    // A curve with keys is used in place of the ease.
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& state) {
        state.loops = count;
        state.loop = loop;
    });
}

Tween Tween::SetTag(std::string tag) const {
    return With([&](TweenState& state) { state.tag = std::move(tag); });
}

Tween Tween::RealTime(bool real) const {
    return With([&](TweenState& state) { state.realTime = real; });
}

Tween Tween::From() const {
    return With([](TweenState& state) {
        state.backwards = true;
        // The present value has to be captured before apply(1) overwrites it. Begin captures once,
        // so the first step does not capture again.
        state.Begin();
        if (state.apply)
            state.apply(1);
    });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& part) const {
    // In a sequence of 1 second, a part appended with 0.5 seconds starts at 1. A part of 0.8
    // seconds joined to it also starts at 1, and the sequence then lasts 1.8.
    return With([&](TweenState& state) { state.lastAppended = state.duration; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return With([&](TweenState& state) { Insert(state.lastAppended, part); });
}

Tween Tween::Insert(float seconds, const Tween& part) const {
    return With([&](TweenState& state) {
        if (const auto nested = part.mState.lock())
            state.Insert(seconds, nested);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        // A part joined after this starts together with the pause.
        state.lastAppended = state.duration;
        state.duration += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](TweenState& state) {
        const auto call = std::make_shared<TweenState>();
        call->target = state.target;
        call->onComplete = std::move(action);
        // This leaves lastAppended alone, so a later Join still goes with the part or pause before
        // the call.
        state.Insert(state.duration, call);
    });
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    // True during the delay as well.
    return IsActive() && !mState.lock()->paused;
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& state) { state.paused = false; });
}

void Tween::Restart() const {
    With([](TweenState& state) {
        state.paused = false;
        // The captured values and the started mark stay, so onStart is not called a second time.
        state.elapsed = 0;
    });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween gets a single loop here, since it could not reach an end otherwise.
        state.loops = std::max(state.loops, 1);
        state.Seek(state.Length());
    });
}

void Tween::Kill() const {
    // This just sets a mark: the target stays as it is, and onComplete is not called.
    With([](TweenState& state) { state.killed = true; });
}

} // namespace Engine
