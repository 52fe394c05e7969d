/*
 * Counts time as an anchor plus the boot time passed since the anchor was set.
 */
#include "core/time/CountedClock.h"

#include "core/native/LmNative.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace Lumafen {

using namespace std::chrono;

CountedClock::CountedClock() : mAnchor(Engine::Device::GetClock().Universal()), mAnchorBoot(Boot()) {}

Engine::DateTime CountedClock::Now() const {
    return mAnchor + std::max(Boot() - mAnchorBoot, milliseconds::zero());
}

void CountedClock::HoldAtLeast(Engine::DateTime seen) {
    // Now still needs the old mAnchorBoot, so the anchor is moved first. With 10:05 counted, a
    // wall clock at 09:00 changes nothing, and one at 12:00 moves the count to 12:00.
    mAnchor = std::max(Now(), seen);
    mAnchorBoot = Boot();
}

void CountedClock::TakeInWallClock() {
    HoldAtLeast(Engine::Device::GetClock().Universal());
}

milliseconds CountedClock::Boot() const {
    return milliseconds(LmNative::getMillisSinceBoot());
}

} // namespace Lumafen
