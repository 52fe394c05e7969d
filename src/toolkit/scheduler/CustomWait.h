#pragma once

#include "toolkit/scheduler/CustomTimer.h"

namespace Utilities {

// A timer that runs once, with a call at its start and at its end.
class CustomWait : public CustomTimer {
public:
    Engine::Action onStart;
    Engine::Action onDone;
    float time = 0;

private:
    Engine::Routine IE_RunDetail() override;
    Engine::Routine IE_RunSimple() override;
    void Finish();
};

} // namespace Utilities
