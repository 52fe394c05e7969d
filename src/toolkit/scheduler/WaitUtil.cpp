#include "toolkit/scheduler/WaitUtil.h"

#include "toolkit/scheduler/CoroutineMediator.h"

namespace Utilities::WaitUtil {

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> event) {
    return CoroutineMediator::instance().WaitForSecond(std::move(event));
}

std::shared_ptr<CountdownEvent> Start(float time, FloatDelegate doSomething) {
    auto event = std::make_shared<CountdownEvent>();
    event->waitTime = time;
    event->doSomething = std::move(doSomething);
    return Start(std::move(event));
}

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> event) {
    return CoroutineMediator::instance().WaitForCondition(std::move(event));
}

std::shared_ptr<ConditionEvent> Start(ConditionalDelegate triggerCondition, VoidDelegate doSomething) {
    return Start(std::make_shared<ConditionEvent>(0, std::move(triggerCondition), std::move(doSomething)));
}

void Enqueue(VoidDelegate doSomething) {
    CoroutineMediator::instance().Enqueue(std::move(doSomething));
}

std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> update) {
    return CoroutineMediator::instance().AddUpdate(std::move(update));
}

void RemoveTimeAction(int id) {
    CoroutineMediator::instance().RemoveTimeAction(id);
}

void RemoveTimeAction(const std::shared_ptr<CountdownEvent>& event) {
    CoroutineMediator::instance().RemoveTimeAction(event);
}

void RemoveTriggerAction(int id) {
    CoroutineMediator::instance().RemoveTriggerAction(id);
}

void RemoveTriggerAction(const std::shared_ptr<ConditionEvent>& event) {
    CoroutineMediator::instance().RemoveTriggerAction(event);
}

void RemoveUpdate(int id) {
    CoroutineMediator::instance().RemoveUpdate(id);
}

void RemoveUpdate(const std::shared_ptr<IUpdate>& update) {
    CoroutineMediator::instance().RemoveUpdate(update);
}

} // namespace Utilities::WaitUtil
