#pragma once

#include "engine/device/Clock.h"

namespace Engine {

// Clocks that move only when told to. They start at noon on 1 June 2024, an hour after the boot, in universal time.
class SimulatedClock : public Clock {
public:
    std::chrono::milliseconds SinceBoot() const override { return floor<std::chrono::milliseconds>(sinceBoot); }
    DateTime Universal() const override { return floor<std::chrono::milliseconds>(universal); }
    std::chrono::seconds UtcOffset(DateTime /*universal*/) const override { return utcOffset; }

    // Time passes, on every clock.
    void Advance(double seconds) {
        sinceBoot += Span(seconds);
        universal += Span(seconds);
    }
    // Someone sets the wall clock, forwards or back.
    void MoveWallClock(double seconds) { universal += Span(seconds); }
    // The device is off for that long, and has just started again.
    void Reboot(double secondsOff) {
        sinceBoot = {};
        universal += Span(secondsOff);
    }

    std::chrono::microseconds sinceBoot = std::chrono::hours(1);
    std::chrono::sys_time<std::chrono::microseconds> universal =
        std::chrono::sys_days(std::chrono::June / 1 / 2024) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};

private:
    static std::chrono::microseconds Span(double seconds) {
        return round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    }
};

} // namespace Engine
