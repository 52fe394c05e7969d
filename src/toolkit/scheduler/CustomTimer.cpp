#include "toolkit/scheduler/CustomTimer.h"

#include "toolkit/extensions/EventExtension.h"
#include "toolkit/scheduler/CoroutineUtil.h"

namespace Utilities {

void CustomTimer::Run() {
    mKilled = false;
    mRoutine = CoroutineUtil::StartCoroutine(needDetail ? IE_RunDetail() : IE_RunSimple());
    // The first step ran before there was a handle to stop it by.
    if (mKilled)
        mRoutine.Stop();
}

void CustomTimer::Kill() {
    mRoutine.Stop();
    mKilled = true;
    isWorking = false;
}

void CustomTimer::Begin(const Engine::Action& onBegin) {
    isWorking = true;
    Raise(onBegin);
    progress = 0;
}

void CustomTimer::TestBreak() {
    if (breakCondition && breakCondition()) {
        Raise(onBreak);
        Kill();
    }
}

} // namespace Utilities
