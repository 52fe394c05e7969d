#include "toolkit/scheduler/CoroutineUtil.h"

#include "toolkit/scheduler/CoroutineMediator.h"

using namespace Engine;

namespace Utilities::CoroutineUtil {

void Init() {
    CoroutineMediator::Init();
}

RoutineHandle StartCoroutine(Routine routine) {
    return CoroutineMediator::instance().StartRoutine(std::move(routine));
}

void StopCoroutine(RoutineHandle routine) {
    routine.Stop();
}

Routine WaitForRealSeconds(float time) {
    if (time > 0)
        co_await RealSeconds(time);
}

Routine WaitForRealSeconds(float delayTime, Action callback) {
    co_await WaitForRealSeconds(delayTime);
    callback();
}

} // namespace Utilities::CoroutineUtil
