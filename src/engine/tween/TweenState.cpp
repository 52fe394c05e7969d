/*
 * Works out what a tween shows at a given time and drives its parts, if it is a sequence. Seek
 * turns time into a round and a share of it, Show eases that share and passes it to the target and
 * the parts, and Rewind takes parts back so they can play again. Callbacks may kill the tween, so
 * its activity is checked again along the way.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace Engine {
namespace {

// Summed frame times may fall a hair short of a duration.
constexpr float ROUNDING = 1e-5f;

} // namespace

float TweenState::Length() const {
    // The delay counts once: 0.5 with three loops of 2 seconds gives 6.5. An endless tween counts
    // as one loop.
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Insert(float seconds, const std::shared_ptr<TweenState>& part) {
    part->nested = true;
    // Parts stay sorted by start, and equal starts keep the order of insertion.
    parts.insert(std::ranges::upper_bound(parts, seconds, {}, &Part::start), {seconds, part});
    duration = std::max(duration, seconds + part->Length());
}

void TweenState::Begin() {
    if (!std::exchange(mBegun, true) && capture)
        capture();
}

void TweenState::Seek(float seconds) {
    if (!IsActive() || (seconds < delay && !mStarted))
        return;
    const bool ended = (loops != Tween::FOREVER || duration <= 0) && seconds >= Length() - ROUNDING;
    // A sequence keeps seeking parts that are over, and this stops them from completing twice.
    if (std::exchange(mAtEnd, ended) && ended)
        return;
    Begin();
    if (!std::exchange(mStarted, true) && onStart)
        onStart();

    const float rounds = duration > 0 ? std::max(seconds - delay, 0.0f) / duration : 0;
    // With a delay of 0.5 and a duration of 2, second 5.5 is round 2 at share 0.5. The end is set
    // apart, as it would otherwise read as the start of another round.
    const int round = ended ? std::max(loops, 1) - 1 : static_cast<int>(rounds);
    const float share = ended ? 1 : rounds - static_cast<float>(round);
    if (std::exchange(mRound, round) < round && loop == Loop::Restart && !parts.empty()) {
        // Parts first run to their end, so that their last calls are not lost when the loop wraps.
        Show(1);
        Rewind();
    }
    Show(loop == Loop::Yoyo && round % 2 == 1 ? 1 - share : share);
    if (onUpdate && IsActive())
        onUpdate();

    if (!ended || !IsActive())
        return;
    // A part lives on, since its sequence may play it again.
    killed = !nested;
    if (onComplete)
        onComplete();
}

void TweenState::Show(float share) {
    const float eased = curve.keys.empty() ? Evaluate(ease, share) : curve.Evaluate(share);
    if (apply && IsActive())
        apply(backwards ? 1 - eased : eased);
    // Parts run on eased time, so the sequence's own ease bends them too.
    const float seconds = eased * duration;
    // Going backwards, later parts are undone before earlier ones write.
    for (const Part& part : parts | std::views::reverse)
        if (seconds + ROUNDING < part.start)
            part.tween->Rewind();
    for (const Part& part : parts)
        if (seconds + ROUNDING >= part.start && IsActive())
            part.tween->Seek(std::max(seconds - part.start, 0.0f));
}

void TweenState::Rewind() {
    // A part that has not started is left alone, as it has captured no value to go back to.
    if (nested && !std::exchange(mStarted, false))
        return;
    mAtEnd = false;
    for (const Part& part : parts | std::views::reverse)
        part.tween->Rewind();
    if (apply && IsActive())
        apply(backwards ? 1 : 0);
}

} // namespace Engine
