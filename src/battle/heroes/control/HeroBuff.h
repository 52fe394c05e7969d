#pragma once

#include "engine/routine/Routine.h"

// Whether one timed buff is on, with the routine that will end it and the action that hides its effect.
class HeroBuff {
public:
    explicit operator bool() const { return mOn; }

    // False, and nothing changes, when it is on already.
    bool Begin(Engine::RoutineHandle routine, Engine::Action removal) {
        if (mOn)
            return false;
        mRoutine = routine;
        mRemoval = std::move(removal);
        mOn = true;
        return true;
    }

    // Its time is up.
    void End() { *this = {}; }

    // Ahead of its time.
    void EndNow() {
        mRoutine.Stop();
        if (mRemoval)
            mRemoval();
        End();
    }

private:
    Engine::RoutineHandle mRoutine;
    Engine::Action mRemoval;
    bool mOn = false;
};
