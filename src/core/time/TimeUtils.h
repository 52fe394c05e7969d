/*
 * Gives the factors between units of time as compile-time constants. The longer units are built
 * from the shorter ones, so they agree with each other. The type decides the result: dividing an
 * integer by an integer factor drops the remainder, while multiplying by a float factor keeps the
 * fraction.
 */
#pragma once

#include <cstdint>

// Units of time. A month has 30 days, and a year twelve such months.
namespace Lumafen::TimeUtils {

inline constexpr int MONTHS_PER_YEAR = 12;
inline constexpr int DAYS_PER_WEEK = 7;
inline constexpr int DAYS_PER_MONTH = 30;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int MINUTES_PER_HOUR = 60;

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
inline constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
inline constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
inline constexpr int SECONDS_PER_MONTH = SECONDS_PER_DAY * DAYS_PER_MONTH;
// 360 days, or 31,104,000 seconds. A 32-bit int holds 69 such years but not 70, so longer spans
// need 64 bits.
inline constexpr int SECONDS_PER_YEAR = SECONDS_PER_MONTH * MONTHS_PER_YEAR;

inline constexpr int MILLISECONDS_PER_SECOND = 1000;
inline constexpr int MICROSECONDS_PER_SECOND = 1'000'000;
// In 64 bits, since three seconds in nanoseconds already exceed a 32-bit int.
inline constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;
inline constexpr std::int64_t MICROSECONDS_PER_MILLISECOND = 1000;
inline constexpr std::int64_t NANOSECONDS_PER_MICROSECOND = 1000;
inline constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;

inline constexpr float SECONDS_PER_MILLISECOND = 1e-3f;
inline constexpr float SECONDS_PER_MICROSECOND = 1e-6f;
inline constexpr float SECONDS_PER_NANOSECOND = 1e-9f;
inline constexpr float MILLISECONDS_PER_MICROSECOND = 1e-3f;
inline constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
inline constexpr float MICROSECONDS_PER_NANOSECOND = 1e-3f;

} // namespace Lumafen::TimeUtils
