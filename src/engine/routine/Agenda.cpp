/*
 * Moves delayed calls and then routines on with each Advance. Stopping or cancelling just marks an
 * entry, and Advance sweeps it out after its loop, so neither shortens a list that is being gone
 * through.
 */
#include "engine/routine/Agenda.h"

#include "engine/routine/RoutineTask.h"
#include "engine/scene/Time.h"

namespace Engine {

Agenda::Agenda() = default;
Agenda::~Agenda() = default;

RoutineHandle Agenda::Start(const Component& host, Routine routine) {
    // Refers to the task on the heap, so it holds even if the routine starts others and the list
    // grows.
    RoutineTask& task = *mTasks.emplace_back(std::make_unique<RoutineTask>(host, std::move(routine)));
    task.Advance();
    return RoutineHandle(&task);
}

void Agenda::StopRoutines(const Component& host) {
    for (const auto& task : mTasks)
        if (task->IsHostedBy(host))
            task->Stop();
}

void Agenda::CallLater(const Tracked& owner, float seconds, Action action) {
    mCalls.push_back({owner.Life(), Time::Now() + seconds, std::move(action)});
}

void Agenda::CancelCalls(const Tracked& owner) {
    for (Call& call : mCalls)
        if (call.owner == owner.Life())
            call.owner = {};
}

// By index, since both lists grow while they are gone through.
void Agenda::Advance() {
    // The count is fixed beforehand, so a call added by an action waits for the next Advance, even
    // with a delay of 0. Due calls run in the order they were added, not by due time.
    for (std::size_t i = 0, count = mCalls.size(); i < count; ++i) {
        if (mCalls[i].due > Time::Now() || !mCalls[i].owner.IsAlive())
            continue;
        mCalls[i].owner = {};
        // Moved out first, since the action may add calls and so relocate the list's elements.
        const Action action = std::move(mCalls[i].action);
        action();
    }
    std::erase_if(mCalls, [](const Call& call) { return !call.owner.IsAlive(); });

    for (std::size_t i = 0, count = mTasks.size(); i < count; ++i)
        mTasks[i]->Advance();
    std::erase_if(mTasks, [](const auto& task) { return !task->IsRunning(); });
}

void Agenda::Clear() {
    mTasks.clear();
    mCalls.clear();
}

} // namespace Engine
