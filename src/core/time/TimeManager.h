#pragma once

#include "core/net/FetchTask.h"
#include "core/time/CountedClock.h"

namespace Lumafen {

// The two clocks that timers run on: the device's boot clock and the server's time. The latter is held against the
// boot clock, so setting the wall clock moves neither. Without a time server, the counted universal time stands in.
class TimeManager {
public:
    explicit TimeManager(LmGame& hub);
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    // The local time, since day zero.
    std::int64_t getLocalMillisSeconds() const;
    std::int64_t getMillisSinceBoot() const;
    std::int64_t getSecondsSinceBoot() const;
    // Since day zero. While it is unknown: 0, and the server is asked again.
    std::int64_t getCurrentServerSeconds();
    // The server's time, carried on by the boot clock since its last answer, or the counted clock where no server is
    // set. It means nothing before the first answer, which getCurrentServerSeconds waits for.
    Engine::DateTime getNow() const;
    // Universal time, each second counted once. Time away is measured by it, also with a time server.
    Engine::DateTime getCountedNow() const { return mCountedClock.Now(); }
    CountedClock& getCountedClock() { return mCountedClock; }

    // The boot clock is read afresh each time, so there is no offset to anchor.
    void syncTimeLocal() {}
    // Asks for the server's time, unless it is known or asked for already.
    void syncTimeServer();
    void onServerTimeFetchResult(const std::optional<std::string>& reply);
    void onApplicationFocus(bool focus);
    void onApplicationPause(bool paused);

private:
    void setServerTime(Engine::DateTime now);

    static constexpr Engine::DateTime mDayZero = std::chrono::sys_days(std::chrono::January / 1 / 2017);

    // The server's time since day zero, less the time since boot.
    std::chrono::milliseconds mServerTimeOffset{};
    bool mTimeServerFetched = false;
    // No time server is set, and the counted clock stands in.
    bool mStandIn = false;
    CountedClock mCountedClock;
    std::unique_ptr<FetchTask> mServerTimeFetchTask;
};

} // namespace Lumafen
