/*
 * Reads the system's clocks and time zone afresh at each call and keeps no state.
 */
#include "engine/device/system/SystemClock.h"

#include <ctime>

namespace Engine {

using namespace std::chrono;

milliseconds SystemClock::SinceBoot() const {
    // Not the steady clock, which stops while the computer sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + floor<milliseconds>(nanoseconds(now.tv_nsec));
}

DateTime SystemClock::Universal() const {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset(DateTime universal) const {
    // Rounds down, also for times before 1970.
    const std::time_t time = floor<seconds>(universal).time_since_epoch().count();
    std::tm local{};
    // localtime_r need not look at the time zone setting itself, so it is read first.
    tzset();
    localtime_r(&time, &local);
    return seconds(local.tm_gmtoff);
}

} // namespace Engine
