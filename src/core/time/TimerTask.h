#pragma once

#include "core/data/Values.h"

namespace Lumafen {

class TimerTaskManager;

// A persistent countdown in whole seconds, which also counts the time the game is closed: by the server's clock when
// that is known, and otherwise by the boot clock.
class TimerTask : public DataGroup {
public:
    // The seconds are 0, or how far the countdown overshot, below zero.
    using OnTaskFinished = std::function<void(TimerTask& task, std::int64_t secondsRemain)>;

    static constexpr int LOCAL_REMAIN_SECONDS = 0;
    static constexpr int SERVER_REMAIN_SECONDS = 1;
    static constexpr int LOCAL_LAST_RECORDED_SECONDS = 2;
    static constexpr int SERVER_LAST_RECORDED_SECONDS = 3;
    static constexpr int TASK_DURATION_SECONDS = 4;
    static constexpr int RUNNING = 5;

    // An online-only task ignores both clocks, and counts only while the game runs. The hub must outlast its use.
    TimerTask(int id, TimerTaskManager& manager, bool onlineOnly);
    // A task of the hub's manager.
    static std::unique_ptr<TimerTask> createTask(int id);

    bool start(std::int64_t seconds);
    void stop();
    // Stops, and tells the listener.
    void markFinished();
    // These three do nothing unless the task is running.
    void update(std::int64_t serverSeconds, std::int64_t bootSeconds, std::int64_t onlineSeconds);
    void addTimeSeconds(std::int64_t seconds);
    void passSeconds(std::int64_t seconds);

    // Has the manager step this task.
    void startTimer();
    void load() override;

    bool isRunning() const { return getRemainSeconds() > 0; }
    std::int64_t getRemainSeconds() const { return mRemainSeconds->getValue(); }
    std::int64_t getTaskDurationSeconds() const { return mTaskDurationSeconds->getValue(); }
    void setTaskFinishListener(OnTaskFinished listener) { mTaskFinishListener = std::move(listener); }
    const OnTaskFinished& getTaskFinishListener() const { return mTaskFinishListener; }

    // Whether the countdown stands still while the time scale is 0.
    bool checkTimeScale = false;

private:
    void followServerClock(std::int64_t serverSeconds, std::int64_t bootSeconds);
    void followBootClock(std::int64_t bootSeconds);
    bool isHeld() const;

    LongData* mRemainSeconds = addData(LongData::create(LOCAL_REMAIN_SECONDS));
    LongData* mServerRemainSeconds = addData(LongData::create(SERVER_REMAIN_SECONDS));
    LongData* mLocalSeconds = addData(LongData::create(LOCAL_LAST_RECORDED_SECONDS));
    LongData* mServerSeconds = addData(LongData::create(SERVER_LAST_RECORDED_SECONDS));
    LongData* mTaskDurationSeconds = addData(LongData::create(TASK_DURATION_SECONDS));
    BoolData* mRunning = addData(BoolData::create(RUNNING));

    TimerTaskManager& mTaskManager;
    OnTaskFinished mTaskFinishListener;
    bool mOnlineOny;
};

} // namespace Lumafen
