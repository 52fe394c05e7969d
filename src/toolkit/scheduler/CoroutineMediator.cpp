#include "toolkit/scheduler/CoroutineMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {
namespace {

Handle<CoroutineMediator>& Host() {
    return Shared<Handle<CoroutineMediator>>();
}

// True when the countdown is over for good.
bool Advance(WaitUtil::CountdownEvent& event, float pauseGap) {
    event.AddElapsedTime(event.unscaledTime ? pauseGap + Time::RealDelta() : Time::Delta());
    if (!event.breakCondition || !event.breakCondition()) {
        if (!event.IsTimeOut())
            return false;
        event.doSomething(event.Elapsed() - event.waitTime);
    }
    if (event.autoRestart)
        event.Restart();
    return !event.autoRestart;
}

} // namespace

CoroutineMediator& CoroutineMediator::instance() {
    if (!Host())
        World::Current().Persistent().AddChild("CoroutineMedator").Add<CoroutineMediator>();
    return *Host();
}

void CoroutineMediator::OnCreated() {
    if (Host()) {
        Owner().Destroy();
        return;
    }
    Host() = this;
    Owner().SetParent(World::Current().Persistent());
}

void CoroutineMediator::Enqueue(Action action) {
    mListQueueActions.push_back(std::move(action));
    SetEnabled(true);
}

void CoroutineMediator::Clear() {
    mCountdownEventList.Clear();
    mConditionEventList.Clear();
    mUpdateList.Clear();
    mListQueueActions.clear();
    SetEnabled(false);
}

void CoroutineMediator::OnLateUpdate() {
    const double resumedAt = std::exchange(mTimeBeforePause, 0);
    const float pauseGap = resumedAt > 0 ? static_cast<float>(Time::RealNow() - resumedAt) : 0;

    mCountdownEventList.WorkThrough([pauseGap](WaitUtil::CountdownEvent& event) { return Advance(event, pauseGap); });
    mConditionEventList.WorkThrough([](const WaitUtil::ConditionEvent& event) {
        const bool holds = event.triggerCondition();
        if (holds)
            event.doSomething();
        return holds;
    });
    mUpdateList.WorkThrough([](WaitUtil::IUpdate& update) {
        update.Update(Time::RealDelta());
        return false;
    });
    RunQueuedAction();

    SetEnabled(!mCountdownEventList.IsEmpty() || !mConditionEventList.IsEmpty() || !mUpdateList.IsEmpty() ||
               !mListQueueActions.empty());
}

void CoroutineMediator::RunQueuedAction() {
    if (mListQueueActions.empty())
        return;
    Action action = std::move(mListQueueActions.front());
    mListQueueActions.pop_front();
    try {
        Raise(std::move(action));
    } catch (const std::exception& failure) {
        Log::Error(std::string("A queued action failed: ") + failure.what());
    }
}

void CoroutineMediator::OnAppPause(bool paused) {
    if (!paused && IsEnabled())
        mTimeBeforePause = Time::RealNow();
}

} // namespace Utilities
