#include "engine/skeleton/Track.h"

#include "engine/skeleton/Pose.h"

#include <limits>

namespace Engine {

constexpr float NEVER = std::numeric_limits<float>::infinity();

void Track::Clear() {
    mQueue.clear();
    ForgetPose();
    Begin(nullptr);
}

TrackEntry& Track::Replace(const Entry& entry) {
    mQueue.clear();
    Begin(entry);
    return *entry;
}

TrackEntry& Track::Append(const Entry& entry, float delay) {
    entry->mDelay = std::max(delay, 0.0f);
    if (mCurrent || !mQueue.empty() || delay > 0)
        mQueue.push_back(entry);
    else
        Begin(entry);
    return *entry;
}

void Track::ForgetPose() {
    mFade = {};
    mPoseSeen = false;
}

void Track::Begin(Entry entry) {
    if (mCurrent) {
        // An animation that ran to its end, or starts over, is meant to jump.
        if (mPoseSeen && !mCurrent->mFinished && mCurrent->mClip != entry->mClip)
            mFade = {mCurrent->mClip, mCurrent->mTime, fadeSeconds};
        mCurrent->Expire();
    }
    mCurrent = std::move(entry);
    mQueueReleased = false;
    mPoseSeen = false;
}

void Track::Advance(float seconds) {
    // A fade keeps up with a hurried animation, but does not hang with a paused one.
    mFade.secondsLeft -= seconds * std::max(1.0f, mCurrent ? timeScale * mCurrent->timeScale : 0);
    while (true) {
        const float speed = timeScale * (mCurrent ? mCurrent->timeScale : 1);
        if (speed <= 0)
            return;
        const float wait = TimeToNextMoment();
        if (wait > seconds * speed) {
            Pass(seconds * speed);
            return;
        }
        Pass(wait);
        seconds = std::max(0.0f, seconds - wait / speed);
        if (!ReachMoment())
            return;
    }
}

// Whether only its own delay keeps the first in the queue from starting.
bool Track::IsQueueWaiting() const {
    return !mQueue.empty() && (!mCurrent || mCurrent->mFinished || mQueueReleased);
}

// A moment is an event, the end of a loop, or the start of the next in the queue.
float Track::TimeToNextMoment() const {
    const float toQueued = IsQueueWaiting() ? mQueue.front()->mDelay : NEVER;
    if (!mCurrent || mCurrent->mFinished)
        return toQueued;
    const Animation::Event* event = mCurrent->NextEvent();
    return std::clamp((event ? event->time : mCurrent->Duration()) - mCurrent->mTime, 0.0f, toQueued);
}

void Track::Pass(float time) {
    if (IsQueueWaiting())
        mQueue.front()->mDelay -= time;
    if (mCurrent && !mCurrent->mFinished)
        mCurrent->mTime += time;
    mPoseSeen = true;
}

// False when the step has to end here.
bool Track::ReachMoment() {
    if (IsQueueWaiting() && mQueue.front()->mDelay <= 0) {
        Begin(mQueue.front());
        mQueue.erase(mQueue.begin());
        return true;
    }
    // Held here, since a listener may replace it.
    const Entry entry = mCurrent;
    if (const Animation::Event* event = entry->NextEvent()) {
        ++entry->mNextEvent;
        entry->onEvent.Raise(event->name);
        onEvent.Raise(event->name);
        return entry == mCurrent;
    }
    Complete(*entry);
    // Loops of no length would never use the step up.
    return entry == mCurrent && entry->Duration() > 0;
}

void Track::Complete(TrackEntry& entry) {
    entry.mFinished = !entry.mLoop;
    entry.mTime = entry.mLoop ? 0 : entry.Duration();
    entry.mNextEvent = entry.mLoop ? 0 : entry.mNextEvent;
    entry.onComplete.Raise();
    onComplete.Raise();
    if (&entry == mCurrent.get())
        mQueueReleased = !mQueue.empty();
}

void Track::ApplyTo(Pose& pose) const {
    if (!mCurrent || !mCurrent->mClip)
        return;
    const bool isFading = mFade.clip && mFade.secondsLeft > 0;
    if (isFading)
        pose.Blend(*mFade.clip, mFade.time);
    pose.Blend(*mCurrent->mClip, mCurrent->mTime, isFading ? Clamp01(1 - mFade.secondsLeft / fadeSeconds) : 1);
}

} // namespace Engine
