#pragma once

#include "engine/routine/Routine.h"
#include "toolkit/scheduler/Delegates.h"

namespace Utilities {

// What CustomUpdate and CustomWait share: a routine on the persistent host that counts game time until it is done,
// broken off, killed or destroyed.
class CustomTimer : public Engine::Tracked {
public:
    void Run();
    void Kill();
    void Dispose() { Kill(); }

    ConditionalDelegate breakCondition;
    Engine::Action onBreak;
    // Follows the progress frame by frame, starting from the offset; otherwise it only jumps from 0 to 1.
    bool needDetail = true;
    float timeOffset = 0;
    float progress = 0;
    bool isWorking = false;

protected:
    virtual Engine::Routine IE_RunDetail() = 0;
    virtual Engine::Routine IE_RunSimple() = 0;

    void Begin(const Engine::Action& onBegin);
    // A break ends the routine at its next wait, so the rest of the step still runs.
    void TestBreak();

private:
    Engine::RoutineHandle mRoutine;
    bool mKilled = false;
};

} // namespace Utilities
