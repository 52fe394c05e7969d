#include "toolkit/scheduler/CustomWait.h"

#include "engine/scene/Time.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

Routine CustomWait::IE_RunDetail() {
    Begin(onStart);
    for (float elapsed = timeOffset + Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
        progress = elapsed / time;
        TestBreak();
        co_await NextFrame();
    }
    Finish();
}

Routine CustomWait::IE_RunSimple() {
    Begin(onStart);
    TestBreak();
    co_await Seconds(time);
    TestBreak();
    Finish();
}

void CustomWait::Finish() {
    isWorking = false;
    progress = 1;
    Raise(onDone);
}

} // namespace Utilities
