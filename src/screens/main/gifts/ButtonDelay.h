#pragma once

#include "engine/scene/Time.h"

namespace Pellbolt::UI {

// The moment for which an offer keeps its plain button back.
class ButtonDelay {
public:
    void Restart() { mCountTimeHide = 0; }
    // Call it once a frame.
    bool IsOver() { return (mCountTimeHide += Engine::Time::RealDelta()) >= TIME_HIDE; }

private:
    static constexpr float TIME_HIDE = 1;

    float mCountTimeHide = 0;
};

} // namespace Pellbolt::UI
