#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// One started routine, with those it awaits stacked on top of it.
class RoutineTask : public Tracked {
public:
    RoutineTask(const Component& host, Routine routine);

    bool IsRunning() const;
    bool IsHostedBy(const Component& host) const { return mHost == &host; }
    void Stop() { mStopped = true; }
    // Runs up to the next wait, if the present one is over.
    void Advance();

    void Push(Routine routine);
    void Suspend(const Wait& wait);

private:
    Handle<const Component> mHost;
    unsigned mActivation;
    std::vector<Routine> mStack;
    bool mStopped = false;
    std::int64_t mLastFrame = -1;
    double mGameDue = 0;
    double mRealDue = 0;
};

} // namespace Engine
