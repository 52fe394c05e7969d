#pragma once

#include "engine/device/Clock.h"

namespace Engine {

// The computer's real clocks and time zone.
class SystemClock : public Clock {
public:
    std::chrono::milliseconds SinceBoot() const override;
    DateTime Universal() const override;
    std::chrono::seconds UtcOffset(DateTime universal) const override;
};

} // namespace Engine
