/*
 * Connects routines, waits and handles to the RoutineTask behind them: awaiting a routine or a
 * wait passes it to the caller's task, and a handle forwards to its own.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineTask.h"

#include <exception>
#include <string>

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    task->Stop();
    try {
        // Rethrows the exception being handled, so that its type can be matched and its message
        // read.
        throw;
    } catch (const std::exception& failure) {
        Log::Error(std::string("A routine failed: ") + failure.what());
    }
}

void Routine::await_suspend(Frame caller) {
    caller.promise().task->Push(std::move(*this));
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Suspend(*this);
}

bool RoutineHandle::IsRunning() const {
    // A handle without a task reads as not running.
    return mTask && mTask->IsRunning();
}

void RoutineHandle::Stop() const {
    if (mTask)
        mTask->Stop();
}

} // namespace Engine
