#include "toolkit/scheduler/CustomUpdate.h"

#include "engine/scene/Time.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

Routine CustomUpdate::IE_RunDetail() {
    while (true) {
        Begin(onFirstUpdate);
        if (interval > 0) {
            float elapsed = timeOffset;
            do {
                TestBreak();
                co_await NextFrame();
                elapsed += Time::Delta();
                progress = elapsed / interval;
            } while (elapsed <= interval);
        } else {
            co_await NextFrame();
        }
        progress = 1;
        Raise(onLateUpdate);
    }
}

Routine CustomUpdate::IE_RunSimple() {
    while (true) {
        Begin(onFirstUpdate);
        TestBreak();
        co_await Seconds(interval);
        progress = 1;
        TestBreak();
        Raise(onLateUpdate);
    }
}

} // namespace Utilities
