#pragma once

#include "core/net/FetchTask.h"
#include "engine/device/Clock.h"

namespace Lumafen {

// The two clocks that timers run on: the device's boot clock and the server's time. The latter is held against the
// boot clock, so setting the wall clock moves neither. Without a time server, the device's universal time stands in.
class TimeManager {
public:
    static constexpr Engine::DateTime DAY_ZERO = std::chrono::sys_days(std::chrono::January / 1 / 2017);

    explicit TimeManager(LmGame& hub);
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    // The local time, since day zero.
    std::int64_t getLocalMillisSeconds() const;
    std::int64_t getMillisSinceBoot() const;
    std::int64_t getSecondsSinceBoot() const;
    // Since day zero. While it is unknown: 0, and the server is asked again.
    std::int64_t getCurrentServerSeconds();
    // The server's time when it is known, and otherwise the local time.
    Engine::DateTime getNow() const;

    // Asks for the server's time, unless it is known or asked for already.
    void syncTimeServer();
    void onServerTimeFetchResult(const std::optional<std::string>& reply);
    void onApplicationFocus(bool focus);

private:
    void setServerTime(Engine::DateTime now);

    // What the server's clock showed when the device booted.
    std::optional<Engine::DateTime> mServerTimeAtBoot;
    std::unique_ptr<FetchTask> mServerTimeFetchTask;
};

} // namespace Lumafen
