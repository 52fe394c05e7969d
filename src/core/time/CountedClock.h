#pragma once

#include "engine/device/Clock.h"

namespace Lumafen {

// Universal time as the game counts it, so that no second is counted twice. While the game runs it follows the boot
// clock. The wall clock is read only at the start and on every return to the game, and is taken in only as far as it
// has moved past the latest time seen. So a clock set back and forward again gives nothing, and a clock set forward
// gives its step once.
class CountedClock {
public:
    CountedClock();

    Engine::DateTime Now() const;
    // A time seen before, such as one kept in the save.
    void HoldAtLeast(Engine::DateTime seen);
    void TakeInWallClock();

private:
    std::chrono::milliseconds Boot() const;

    Engine::DateTime mAnchor;
    std::chrono::milliseconds mAnchorBoot;
};

} // namespace Lumafen
