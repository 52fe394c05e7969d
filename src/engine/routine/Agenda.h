/*
 * Declares the store of routines and delayed calls, each tied to a host or owner, which Advance
 * moves on.
 */
#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;

// The world's running routines and delayed calls.
class Agenda {
public:
    // Defined in the .cpp, which includes RoutineTask, because unique_ptr needs the complete type
    // to delete it.
    Agenda();
    ~Agenda();

    RoutineHandle Start(const Component& host, Routine routine);
    void StopRoutines(const Component& host);

    void CallLater(const Tracked& owner, float seconds, Action action);
    void CancelCalls(const Tracked& owner);

    void Advance();
    void Clear();

private:
    struct Call {
        Lifetime owner;
        double due = 0;
        Action action;
    };

    // Handles point at the tasks, so these must stay put when the list grows.
    std::vector<std::unique_ptr<RoutineTask>> mTasks;
    std::vector<Call> mCalls;
};

} // namespace Engine
