/*
 * Gathers frame time into one-second steps and hands every running timer the server's seconds, the
 * seconds since boot and one online second. Timers that are gone or have run out leave the list
 * just before a step.
 */
#include "core/time/TimerTaskManager.h"

#include "core/hub/LmGame.h"
#include "core/time/TimeManager.h"
#include "core/time/TimerTask.h"

#include <algorithm>

namespace Lumafen {

void TimerTaskManager::addTask(TimerTask* task) {
    if (task && std::ranges::count(mTasks, task, &Engine::Handle<TimerTask>::Get) == 0)
        mTasks.emplace_back(task);
}

void TimerTaskManager::removeTask(TimerTask* task) {
    std::erase(mTasks, task);
}

void TimerTaskManager::update(float seconds) {
    if (mTasks.empty())
        return;
    mSecondsElapsed += seconds;
    if (mSecondsElapsed < 1)
        return;
    // Keeps the fraction: 0.9 and then 0.2 leave about 0.1 for the next step.
    mSecondsElapsed -= 1;

    const std::int64_t serverSeconds = mLmGame.GetTimeManager().getCurrentServerSeconds();
    const std::int64_t bootSeconds = mLmGame.GetTimeManager().getSecondsSinceBoot();
    std::erase_if(mTasks, [](const TimerTask* task) { return !task || !task->isRunning(); });
    // A snapshot, since a finish listener may start and remove timers.
    const std::vector latestFirst(mTasks.rbegin(), mTasks.rend());
    // The copies are handles too, so a task destroyed by an earlier listener reads as null here.
    for (TimerTask* task : latestFirst)
        if (task)
            task->update(serverSeconds, bootSeconds, 1);
}

} // namespace Lumafen
