#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace Lumafen {

class LmGame;
class TimerTask;

// Steps the running timers once a second.
class TimerTaskManager {
public:
    explicit TimerTaskManager(LmGame& hub) : mLmGame(hub) {}

    // A missing task, or one that is already listed, is ignored.
    void addTask(TimerTask* task);
    void removeTask(TimerTask* task);
    const std::vector<Engine::Handle<TimerTask>>& getTasks() const { return mTasks; }
    LmGame& getLmGame() const { return mLmGame; }

    // With the frame's unscaled time. After a long frame the missed steps follow one a frame.
    void update(float seconds);

private:
    LmGame& mLmGame;
    std::vector<Engine::Handle<TimerTask>> mTasks;
    float mSecondsElapsed = 0;
};

} // namespace Lumafen
