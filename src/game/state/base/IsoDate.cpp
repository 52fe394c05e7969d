/*
 * Writes and reads date-times as ISO text in whole seconds, with no time zone in the text.
 */
#include "game/state/base/IsoDate.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace Pellbolt {

using namespace std::chrono;

std::string FormatIsoDate(Engine::DateTime date) {
    // Rounding down, not towards zero, keeps the time of day positive for dates before 1970 too.
    const sys_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    const hh_mm_ss time(floor<seconds>(date - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<Engine::DateTime> ParseIsoDate(const std::string& text) {
    std::tm fields{};
    std::istringstream stream(text);
    // Text after the seconds is not looked at, so a trailing "Z" is accepted and has no effect.
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // std::tm counts years from 1900 and months from 0, so June 2024 arrives as 124 and 5. The ok
    // check turns away days that the month lacks, such as February 30.
    const year_month_day day = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (stream.fail() || !day.ok())
        return std::nullopt;
    return sys_days(day) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

} // namespace Pellbolt
