#pragma once

#include "engine/device/Clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Countdown texts and dates. A countdown drops the units that its format does not show, and without `showFull` it is
// empty once the time has run out.
namespace Utilities::TimeHelper {

// The whole seconds that a countdown shows, as its texts round them; none once the time has run out. A text of whole
// seconds changes only when these do.
std::optional<std::int64_t> ShownSeconds(double seconds);
// "1:15" and "5"; in full "01:15" and "05".
std::string FormatMMss(double seconds, bool showFull);
// "1:02:05", "2:05" and "5"; in full "00:02:05".
std::string FormatHHMMss(double seconds, bool showFull);
// "02:05:250"; in full "00:02:05:250".
std::string FormatHHMMssMs(float seconds, bool showFull);
// "1 day 01:01:01" and "02:05"; in full "00:02:05".
std::string FormatDayHHMMss(float seconds, bool showFull);
// "2m5s"; in full "0h2m5s".
std::string FormatHMs(float seconds, bool showFull);
// "1 Hour 2 Minutes 5 Seconds".
std::string FormatHMsFull(float seconds, bool showFull);

// Reads a date as the time server writes it. On failure `time` is the first day of the year 1.
bool TryParse(std::string_view serverTime, Engine::DateTime& time);
// From a local time to the end of today.
double GetSecondsTillMindNight(Engine::DateTime from);
// From the wall time of UTC+7 to that of this device.
Engine::DateTime ConvertToLocalTime(Engine::DateTime vietNamTime);
// For a repeating countdown that has gone below 0: how many intervals ran out, and how far the current one has come.
std::pair<int, float> CalcModSeconds(float secondsInterval, float secondsRemain);

// Asks the time server, unless a request is under way; `onFinished` is then never called.
void CheckServerTime(std::function<void(bool)> onFinished);
// The server's last answer, moved on by the real time since.
std::optional<Engine::DateTime> GetServerTime();

} // namespace Utilities::TimeHelper

namespace Utilities::TimeExtension {

inline constexpr Engine::DateTime Epoch{};

inline std::int64_t ConvertToTimestamp(Engine::DateTime value) {
    return std::chrono::duration_cast<std::chrono::seconds>(value - Epoch).count();
}

} // namespace Utilities::TimeExtension
