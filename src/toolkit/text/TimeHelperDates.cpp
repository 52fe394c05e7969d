/*
 * Keeps a running copy of the time server's clock and does the date sums around it.
 * CheckServerTime posts a request, and a good answer is stored along with the app time of its
 * arrival. GetServerTime adds the real time since then, and gives nothing until a first answer has
 * been adopted.
 */
#include "core/settings/Hosts.h"
#include "core/time/ServerDate.h"
#include "engine/base/Shared.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/net/AwaitReply.h"
#include "toolkit/text/TimeHelper.h"

#include <cmath>

using namespace Engine;
using namespace std::chrono;

namespace Utilities::TimeHelper {
namespace {

constexpr DateTime SMALLEST_DATE = sys_days{year{1} / January / 1};
constexpr hours VIET_NAM_OFFSET{7};

struct ServerClock {
    bool mCheckingTime = false;
    std::optional<DateTime> mStartServerTime;
    double mAppTimeWhenGetServerTime = 0;
};

// A failed or unreadable answer returns before the clock is touched, so an earlier good time stays
// in use.
bool AdoptServerTime(const Reply& reply) {
    DateTime time;
    if (!IsOk(reply) || !TryParse(reply.body, time))
        return false;
    ServerClock& clock = Shared<ServerClock>();
    clock.mStartServerTime = time;
    clock.mAppTimeWhenGetServerTime = Time::RealNow();
    return true;
}

} // namespace

bool TryParse(std::string_view serverTime, DateTime& time) {
    const auto parsed = Lumafen::ParseServerDate(serverTime);
    time = parsed.value_or(SMALLEST_DATE);
    return parsed.has_value();
}

double GetSecondsTillMindNight(DateTime from) {
    // Midnight is taken from the device's date, not from that of `from`. If `from` is 20:00 today,
    // the result is 14400.
    return duration<double>(floor<days>(Device::GetClock().Local()) + days{1} - from).count();
}

DateTime ConvertToLocalTime(DateTime vietNamTime) {
    const DateTime universal = vietNamTime - VIET_NAM_OFFSET;
    // The offset is asked for the moment in question, since daylight saving can change it. 12:00
    // in UTC+7 is 05:00 UTC, and 06:00 on a device at UTC+1.
    return universal + Device::GetClock().UtcOffset(universal);
}

std::pair<int, float> CalcModSeconds(float secondsInterval, float secondsRemain) {
    if (secondsRemain >= 0)
        return {1, secondsInterval};
    // With an interval of 10 and -25 remaining, 25 / 10 is cut to 2, which gives 3 intervals and 5
    // seconds into the current one. The interval must not be 0.
    return {static_cast<int>(-secondsRemain / secondsInterval) + 1, std::fmod(-secondsRemain, secondsInterval)};
}

void CheckServerTime(std::function<void(bool)> onFinished) {
    // Tests and sets the mark in one step; the reply clears it.
    if (std::exchange(Shared<ServerClock>().mCheckingTime, true))
        return;
    const std::string url = Lumafen::Hosts::Instance().TimeUrl();
    auto transfer = url.empty() ? std::make_unique<FinishedTransfer>(Reply{0, "", "No time server is set"})
                                : Device::GetNetwork().Post(url, {});
    AwaitReply(std::move(transfer), [onFinished = std::move(onFinished)](const Reply& reply) {
        // Cleared before the callback is raised, so that the callback can start another check. The
        // time is adopted before that too, so GetServerTime already gives the new one there.
        Shared<ServerClock>().mCheckingTime = false;
        Raise(onFinished, AdoptServerTime(reply));
    });
}

std::optional<DateTime> GetServerTime() {
    const ServerClock& clock = Shared<ServerClock>();
    if (!clock.mStartServerTime)
        return std::nullopt;
    const duration<double> since(Time::RealNow() - clock.mAppTimeWhenGetServerTime);
    return *clock.mStartServerTime + round<milliseconds>(since);
}

} // namespace Utilities::TimeHelper
