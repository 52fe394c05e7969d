#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Curve.h"

#include <memory>
#include <string>

namespace Engine {

class TweenState;

enum class Loop { Restart, Yoyo };

// Refers to a change over time; make one with the functions of Tweens.h. It plays by itself from the next tween phase
// on, in game time and easing out, and ends with its target. An empty or finished one ignores every call.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : mState(state) {}

    Tween SetEase(Ease ease) const;
    // The share of the way over the share of the time.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetTag(std::string tag) const;
    Tween RealTime(bool real = true) const;
    // Jumps to the given value now, and goes from there to the present one.
    Tween From() const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // For a sequence: these take another tween over, or add a pause or a call.
    Tween Append(const Tween& part) const;
    // Starts together with the part appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float seconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    // Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    void Restart() const;
    // Jumps to the end, with the completion call.
    void Complete() const;
    void Kill() const;

private:
    template <class F>
    Tween With(F change) const;

    std::weak_ptr<TweenState> mState;
};

} // namespace Engine
