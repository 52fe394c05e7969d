/*
 * Drives one started coroutine and those stacked above it. Advance resumes the top frame again and
 * again until a wait is recorded for this frame, the stack empties or the task stops running.
 * Suspend stores the frame number and due times that the next Advance tests.
 */
#include "engine/routine/RoutineTask.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// Frame times are floats, so sixty of them may fall a hair short of a second.
constexpr double ROUNDING = 1e-6;

} // namespace

RoutineTask::RoutineTask(const Component& host, Routine routine)
    : mHost(&host), mActivation(host.Owner().Activation()) {
    Push(std::move(routine));
}

bool RoutineTask::IsRunning() const {
    // Switched off and on again, the object is active but its activation has gone from, say, 4 to
    // 5, so the routine still ends.
    if (mStopped || mStack.empty() || !mHost || mHost->Owner().Activation() != mActivation)
        return false;
    return std::ranges::all_of(mStack, [](const Routine& routine) {
        const Lifetime owner = routine.mFrame.promise().owner;
        return owner == Lifetime{} || owner.IsAlive();
    });
}

void RoutineTask::Advance() {
    if (Time::Now() < mGameDue || Time::RealNow() < mRealDue)
        return;
    while (mLastFrame != Time::Frame() && IsRunning()) {
        // Copied out, since a push during the resume may reallocate the stack.
        const Routine::Frame top = mStack.back().mFrame;
        top.resume();
        if (top.done())
            mStack.pop_back();
    }
}

void RoutineTask::Push(Routine routine) {
    routine.mFrame.promise().task = this;
    mStack.push_back(std::move(routine));
}

void RoutineTask::Suspend(const Wait& wait) {
    mLastFrame = Time::Frame();
    mGameDue = Time::Now() + wait.gameSeconds - ROUNDING;
    mRealDue = Time::RealNow() + wait.realSeconds - ROUNDING;
}

} // namespace Engine
