#pragma once

#include "engine/scene/Component.h"
#include "toolkit/scheduler/WaitUtil.h"
#include "toolkit/scheduler/WorkList.h"

#include <deque>

namespace Utilities {

// The persistent host of routines that must outlast whoever starts them, and the scheduler behind WaitUtil. It is
// enabled only while something is scheduled; its routines go on either way.
class CoroutineMediator : public Engine::Component {
public:
    using Countdown = std::shared_ptr<WaitUtil::CountdownEvent>;
    using Condition = std::shared_ptr<WaitUtil::ConditionEvent>;
    using Updater = std::shared_ptr<WaitUtil::IUpdate>;

    // Made on first use.
    static CoroutineMediator& instance();
    static void Init() { instance(); }

    Countdown WaitForSecond(Countdown event) { return Schedule(mCountdownEventList, std::move(event)); }
    Condition WaitForCondition(Condition event) { return Schedule(mConditionEventList, std::move(event)); }
    Updater AddUpdate(Updater update) { return Schedule(mUpdateList, std::move(update)); }
    void Enqueue(Engine::Action action);

    void RemoveTimeAction(int id) { mCountdownEventList.Remove(id); }
    void RemoveTimeAction(const Countdown& event) { mCountdownEventList.Remove(event); }
    void RemoveTriggerAction(int id) { mConditionEventList.Remove(id); }
    void RemoveTriggerAction(const Condition& event) { mConditionEventList.Remove(event); }
    void RemoveUpdate(int id) { mUpdateList.Remove(id); }
    void RemoveUpdate(const Updater& update) { mUpdateList.Remove(update); }
    void Clear();

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnAppPause(bool paused) override;

    template <class T>
    std::shared_ptr<T> Schedule(WorkList<T>& list, std::shared_ptr<T> item) {
        list.Put(item);
        SetEnabled(true);
        return item;
    }
    void RunQueuedAction();

    WorkList<WaitUtil::CountdownEvent> mCountdownEventList;
    WorkList<WaitUtil::ConditionEvent> mConditionEventList;
    WorkList<WaitUtil::IUpdate> mUpdateList;
    std::deque<Engine::Action> mListQueueActions;
    double mTimeBeforePause = 0;
};

} // namespace Utilities
