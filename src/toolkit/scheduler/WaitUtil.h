#pragma once

#include "toolkit/scheduler/Delegates.h"

#include <algorithm>
#include <concepts>
#include <memory>

// Work for the scheduler, which does it in the late update. An item with an id other than 0 takes the place of the
// scheduled one with that id. The scheduler outlives scenes: guard a callback whose owner may not.
namespace Utilities::WaitUtil {

// Acts once a time has passed.
class CountdownEvent {
public:
    float Elapsed() const { return mElapsed; }
    // The owner's own value, cleared by a restart.
    float ElapsedOffset() const { return mElapsedOffset; }
    bool IsTimeOut() const { return mElapsed >= waitTime; }
    float Remain() const { return std::max(waitTime - mElapsed, 0.0f); }

    void AddElapsedTime(float value) { mElapsed += value; }
    void SetElapsedOffset(float value) { mElapsedOffset = value; }
    void Restart() { mElapsed = mElapsedOffset = 0; }
    void Set(const CountdownEvent& other) { *this = other; }

    int id = 0;
    FloatDelegate doSomething;          // is told by how much the time was overshot
    ConditionalDelegate breakCondition; // ends or restarts the countdown without its action
    float waitTime = 0;
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float mElapsed = 0;
    float mElapsedOffset = 0;
};

// Acts once a condition holds.
struct ConditionEvent {
    void Set(const ConditionEvent& other) { *this = other; }

    int id = 0;
    ConditionalDelegate triggerCondition;
    VoidDelegate doSomething;
};

// Acts every frame, on real time.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;

    int id = 0;
};

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> event);
// On game time.
std::shared_ptr<CountdownEvent> Start(float time, FloatDelegate doSomething);
std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> event);
std::shared_ptr<ConditionEvent> Start(ConditionalDelegate triggerCondition, VoidDelegate doSomething);

// The same with the action first.
template <std::invocable F>
requires std::is_void_v<std::invoke_result_t<F>> std::shared_ptr<ConditionEvent>
Start(F doSomething, ConditionalDelegate triggerCondition) {
    return Start(std::move(triggerCondition), VoidDelegate(std::move(doSomething)));
}

// Queued actions run one a frame.
void Enqueue(VoidDelegate doSomething);
std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> update);

void RemoveTimeAction(int id);
void RemoveTimeAction(const std::shared_ptr<CountdownEvent>& event);
void RemoveTriggerAction(int id);
void RemoveTriggerAction(const std::shared_ptr<ConditionEvent>& event);
void RemoveUpdate(int id);
void RemoveUpdate(const std::shared_ptr<IUpdate>& update);

} // namespace Utilities::WaitUtil
