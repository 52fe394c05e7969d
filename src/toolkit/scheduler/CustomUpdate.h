#pragma once

#include "toolkit/scheduler/CustomTimer.h"

namespace Utilities {

// A timer that repeats, with a call at the start and at the end of every interval.
class CustomUpdate : public CustomTimer {
public:
    Engine::Action onFirstUpdate;
    Engine::Action onLateUpdate;
    float interval = 0; // 0 is every frame

private:
    Engine::Routine IE_RunDetail() override;
    Engine::Routine IE_RunSimple() override;
};

} // namespace Utilities
