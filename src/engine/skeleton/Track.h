#pragma once

#include "engine/skeleton/TrackEntry.h"

namespace Engine {

class Pose;

// The animation that plays and those that wait for it. It keeps time and raises events without working out a pose.
class Track {
public:
    // Null before the first animation and after Clear.
    TrackEntry* Current() const { return mCurrent.get(); }
    // Drops the present and the queued animations, which leaves the figure in its set-up pose.
    void Clear();
    // Moves on by that much time, raising every event on the way. A listener that replaces or pauses the animation
    // ends the step there.
    void Advance(float seconds);

    float timeScale = 1;
    // How long an animation that is cut short takes to give way to the next.
    float fadeSeconds = 0.1f;
    // For every animation, after the entry's own listeners.
    Signal<const std::string&> onEvent;
    Signal<> onComplete;

protected:
    using Entry = std::shared_ptr<TrackEntry>;

    TrackEntry& Replace(const Entry& entry);
    TrackEntry& Append(const Entry& entry, float delay);
    // The next animation starts without a fade, as nobody has seen the present pose.
    void ForgetPose();
    void ApplyTo(Pose& pose) const;

private:
    // The pose in which an animation was cut short.
    struct Fade {
        const SkeletonData::Clip* clip = nullptr;
        float time = 0;
        float secondsLeft = 0;
    };

    void Begin(Entry entry);
    bool IsQueueWaiting() const;
    float TimeToNextMoment() const;
    void Pass(float time);
    bool ReachMoment();
    void Complete(TrackEntry& entry);

    Entry mCurrent;
    std::vector<Entry> mQueue;
    Fade mFade;
    bool mQueueReleased = false; // a loop has ended since the first in the queue began to wait
    bool mPoseSeen = false;
};

} // namespace Engine
