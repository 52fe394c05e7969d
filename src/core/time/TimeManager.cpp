/*
 * Asks a server for the time and carries its answer on with the boot clock. The constructor sends
 * the first request, and the reply comes back through onServerTimeFetchResult, which stores an
 * offset. Losing focus marks the answer as outdated, and regaining it asks again. Without a
 * server's address the counted clock is used at once.
 */
#include "core/time/TimeManager.h"

#include "core/native/LmNative.h"
#include "core/settings/Hosts.h"
#include "core/time/ServerDate.h"
#include "core/time/TimeUtils.h"
#include "engine/device/Device.h"

namespace Lumafen {

using namespace Engine;
using namespace std::chrono;

TimeManager::TimeManager(LmGame& hub)
    : mServerTimeFetchTask(FetchTask::create(&hub, std::bind_front(&TimeManager::onServerTimeFetchResult, this), {})) {
    syncTimeServer();
}

std::int64_t TimeManager::getLocalMillisSeconds() const {
    return (Device::GetClock().Local() - mDayZero).count();
}

std::int64_t TimeManager::getMillisSinceBoot() const {
    return LmNative::getMillisSinceBoot();
}

std::int64_t TimeManager::getSecondsSinceBoot() const {
    return getMillisSinceBoot() / TimeUtils::MILLISECONDS_PER_SECOND;
}

std::int64_t TimeManager::getCurrentServerSeconds() {
    syncTimeServer();
    // Without a time server, the call above has already set the flag, so the counted time is
    // returned at once.
    return mTimeServerFetched ? duration_cast<seconds>(getNow() - mDayZero).count() : 0;
}

DateTime TimeManager::getNow() const {
    if (mStandIn)
        return getCountedNow();
    return mDayZero + mServerTimeOffset + milliseconds(getMillisSinceBoot());
}

void TimeManager::syncTimeServer() {
    if (mTimeServerFetched || mServerTimeFetchTask->isLoading())
        return;
    std::string url = Hosts::Instance().TimeUrl();
    mStandIn = url.empty();
    if (mStandIn)
        mTimeServerFetched = true;
    else
        mServerTimeFetchTask->setAddress(std::move(url)).sendData();
}

void TimeManager::onServerTimeFetchResult(const std::optional<std::string>& reply) {
    // A missing or unreadable reply changes nothing. The flag stays unset, so the next sync asks
    // again.
    if (const std::optional<DateTime> now = ParseServerDate(reply.value_or("")))
        setServerTime(*now);
}

void TimeManager::onApplicationFocus(bool focus) {
    if (focus) {
        mCountedClock.TakeInWallClock();
        syncTimeServer();
    } else {
        // The offset is kept, so getNow goes on from the old answer until a new one arrives.
        mTimeServerFetched = false;
    }
}

void TimeManager::onApplicationPause(bool paused) {
    if (!paused)
        mCountedClock.TakeInWallClock();
}

void TimeManager::setServerTime(DateTime now) {
    // If the server says 5000 s since day zero at 2000 s after boot, the offset is 3000 s. 100 s
    // later, getNow gives 5100 s.
    mServerTimeOffset = now - mDayZero - milliseconds(getMillisSinceBoot());
    mStandIn = false;
    mTimeServerFetched = true;
}

} // namespace Lumafen
