#pragma once

#include "engine/base/Signal.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

// One playing of an animation. Keep it in a Handle, which reads as null once the entry is replaced.
class TrackEntry final : public Tracked {
public:
    // Without a clip it lasts no time and moves nothing, so that whoever waits for it still goes on.
    TrackEntry(std::string_view name, const SkeletonData::Clip* clip, bool loop)
        : mName(name), mClip(clip), mLoop(loop) {}

    const std::string& Name() const { return mName; }
    float Duration() const { return mClip ? mClip->animation->duration : 0; }
    // Seconds into the present loop.
    float Time() const { return mTime; }
    bool IsLooping() const { return mLoop; }
    // One that does not loop holds its last pose from then on.
    bool IsFinished() const { return mFinished; }

    float timeScale = 1;
    Signal<const std::string&> onEvent;
    // At the end of every loop.
    Signal<> onComplete;

private:
    friend class Track;

    const Animation::Event* NextEvent() const {
        return mClip && mNextEvent < mClip->animation->events.size() ? &mClip->animation->events[mNextEvent] : nullptr;
    }

    std::string mName;
    const SkeletonData::Clip* mClip;
    bool mLoop;
    bool mFinished = false;
    float mTime = 0;
    float mDelay = 0; // still to wait while it is queued
    std::size_t mNextEvent = 0;
};

} // namespace Engine
