/*
 * Runs a countdown that is kept in saved values, so that it goes on after a restart. start records
 * the length and the current clock readings, and each update takes off what has passed since the
 * last ones. The server's clock leads where its time is known, and the boot clock fills in where
 * it is not. A task for online time uses neither and counts only the online seconds it is given.
 * When the time is used up, the task stops and tells its listener.
 */
#include "core/time/TimerTask.h"

#include "core/hub/LmGame.h"
#include "core/time/TimeManager.h"
#include "core/time/TimerTaskManager.h"
#include "engine/scene/Time.h"

namespace Lumafen {

TimerTask::TimerTask(int id, TimerTaskManager& manager, bool onlineOnly)
    : DataGroup(id), mTaskManager(manager), mOnlineOny(onlineOnly) {}

std::unique_ptr<TimerTask> TimerTask::createTask(int id) {
    return std::make_unique<TimerTask>(id, LmGame::Instance().GetTimerTaskManager(), false);
}

bool TimerTask::start(std::int64_t seconds) {
    TimeManager& clocks = mTaskManager.getLmGame().GetTimeManager();
    mTaskDurationSeconds->setValue(seconds);
    mRemainSeconds->setValue(seconds);
    mServerRemainSeconds->setValue(mOnlineOny ? 0 : seconds);
    // This is 0 while the server's time is unknown, which followServerClock takes as having no
    // earlier reading.
    mServerSeconds->setValue(mOnlineOny ? 0 : clocks.getCurrentServerSeconds());
    mLocalSeconds->setValue(mOnlineOny ? 0 : clocks.getSecondsSinceBoot());
    mRunning->setValue(true);
    save();
    startTimer();
    return true;
}

void TimerTask::stop() {
    mRemainSeconds->setValue(0);
    mServerRemainSeconds->setValue(0);
    mRunning->setValue(false);
    mServerSeconds->setValue(0);
    mLocalSeconds->setValue(0);
    save();
}

void TimerTask::markFinished() {
    // Read before stop, which sets it to zero.
    const std::int64_t remain = getRemainSeconds();
    stop();
    // A copy, since the listener may set another.
    if (const OnTaskFinished listener = mTaskFinishListener)
        listener(*this, remain);
}

void TimerTask::update(std::int64_t serverSeconds, std::int64_t bootSeconds, std::int64_t onlineSeconds) {
    if (!isRunning())
        return;
    if (mOnlineOny) {
        mRemainSeconds->addValue(-onlineSeconds);
    } else {
        if (serverSeconds > 0)
            followServerClock(serverSeconds, bootSeconds);
        followBootClock(bootSeconds);
    }
    // Asked again, since the steps above may have used up the time.
    if (!isRunning())
        markFinished();
}

void TimerTask::followServerClock(std::int64_t serverSeconds, std::int64_t bootSeconds) {
    const std::int64_t last = mServerSeconds->getValue();
    mServerSeconds->setValue(serverSeconds);
    // A clock that was set back says nothing of the time away. Count that first, or the next step would undo it.
    if (serverSeconds < last)
        followBootClock(bootSeconds);
    // Without an earlier reading, or without progress since it, there is no span to take off. The
    // server's remainder is only brought in line with the current one.
    if (last <= 0 || serverSeconds <= last) {
        mServerRemainSeconds->setValue(getRemainSeconds());
        return;
    }
    // Moves the boot reading along, so that the followBootClock call after this one in update does
    // not count the same time twice.
    mLocalSeconds->setValue(bootSeconds);
    // With 300 s left, a last reading of 1000 and a new one of 1060, 240 s remain. While the task
    // is held, the span is dropped.
    mServerRemainSeconds->setValue(isHeld() ? getRemainSeconds()
                                            : mServerRemainSeconds->getValue() - (serverSeconds - last));
    // Replaces the boot clock's count instead of adding to it, because the server's span also
    // covers the time counted while the server was unknown.
    mRemainSeconds->setValue(mServerRemainSeconds->getValue());
}

void TimerTask::followBootClock(std::int64_t bootSeconds) {
    if (mLocalSeconds->getValue() <= 0)
        mLocalSeconds->setValue(bootSeconds);
    // After a reboot, only the time since then is known to have passed.
    const std::int64_t last = mLocalSeconds->getValue();
    // With a last reading of 5000, a boot clock at 5030 gives 30 s. One at 40 means a reboot and
    // gives 40 s.
    const std::int64_t passed = bootSeconds < last ? bootSeconds : bootSeconds - last;
    if (passed <= 0)
        return;
    mLocalSeconds->setValue(bootSeconds);
    // Adds the time to both remainders, and the line below takes it from the first again. That one
    // ends unchanged, while the server's is longer by the time held, which makes up for the span
    // it will take off later.
    if (isHeld())
        addTimeSeconds(passed);
    mRemainSeconds->addValue(-passed);
}

bool TimerTask::isHeld() const {
    return checkTimeScale && Engine::Time::Scale() == 0;
}

void TimerTask::addTimeSeconds(std::int64_t seconds) {
    if (!isRunning())
        return;
    mRemainSeconds->addValue(seconds);
    mServerRemainSeconds->addValue(seconds);
    save();
}

void TimerTask::passSeconds(std::int64_t seconds) {
    if (!isRunning())
        return;
    addTimeSeconds(-seconds);
    // Finishes the task here, so the listener need not wait for the next update.
    if (!isRunning())
        markFinished();
}

void TimerTask::startTimer() {
    mTaskManager.addTask(this);
}

void TimerTask::load() {
    // The values have to be loaded first, since isRunning depends on them. A task that was running
    // is then handed to the manager again, as start would do.
    DataGroup::load();
    if (isRunning())
        startTimer();
}

} // namespace Lumafen
