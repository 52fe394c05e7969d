#pragma once

#include <chrono>

namespace Engine {

// What a calendar and a wall clock show. Whether that is local or universal time is for its holder to know.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The device's clocks.
class Clock {
public:
    virtual ~Clock() = default;

    // Goes on while the device sleeps, ignores changes of the wall clock, and starts again at a reboot.
    virtual std::chrono::milliseconds SinceBoot() const = 0;
    virtual DateTime Universal() const = 0;
    // How far local time is ahead at that universal time.
    virtual std::chrono::seconds UtcOffset(DateTime universal) const = 0;

    DateTime Local() const {
        const DateTime now = Universal();
        return now + UtcOffset(now);
    }
};

} // namespace Engine
