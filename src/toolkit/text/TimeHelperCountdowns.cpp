/*
 * Turns a number of seconds into countdown texts. Each format splits its input through Span, which
 * takes its milliseconds from CountdownMillis, and then picks the units to print. ShownSeconds
 * uses the same conversion, so a caller can compare its results to learn when a text of whole
 * seconds has to be rebuilt.
 */
#include "toolkit/text/TimeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Utilities::TimeHelper {
namespace {

// Keeps the milliseconds within 64 bits.
constexpr double LONGEST_SECONDS = 1e15;

// Written as a negated comparison so that NaN counts as run out too. Rounding to milliseconds
// comes before any cut to whole seconds: 4.9996 becomes 5000 and shows as 5, not 4. A tiny
// positive time such as 0.0001 gives 0 milliseconds but has not run out, so it still shows as
// zero.
std::optional<std::int64_t> CountdownMillis(double seconds) {
    if (!(seconds > 0))
        return std::nullopt;
    return std::llround(std::min(seconds, LONGEST_SECONDS) * 1000);
}

// A time in its units; one that has run out is all zeros.
struct Span {
    // Units are peeled off from the smallest up, and the order matters because each step divides
    // what the next one sees. 3725.25 seconds are 3725250 milliseconds: 250 come off and leave
    // 3725, then 5 seconds leave 62, 2 minutes leave 1, and that is 1 hour and 0 days.
    explicit Span(double total) {
        const std::optional<std::int64_t> shown = CountdownMillis(total);
        hasRunOut = !shown;
        std::int64_t rest = shown.value_or(0);
        // Gives the remainder and leaves the quotient in `rest`.
        const auto take = [&rest](int perNextUnit) { return std::exchange(rest, rest / perNextUnit) % perNextUnit; };
        millis = take(1000);
        seconds = take(60);
        minutes = take(60);
        hours = take(24);
        days = rest;
    }

    bool hasRunOut;
    std::int64_t days, hours, minutes, seconds, millis;
};

// Zero counts as singular here: "0 Hour", "1 Hour", "2 Hours".
std::string Counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count < 2 ? "" : "s");
}

} // namespace

std::optional<std::int64_t> ShownSeconds(double seconds) {
    const std::optional<std::int64_t> millis = CountdownMillis(seconds);
    return millis ? std::optional(*millis / 1000) : std::nullopt;
}

// Hours and days are dropped, not turned into minutes: 3725 seconds give "2:05".
std::string FormatMMss(double seconds, bool showFull) {
    const Span span(seconds);
    if (span.hasRunOut)
        return showFull ? "00:00" : "";
    const int width = showFull ? 2 : 1;
    if (span.minutes > 0)
        return fmt::format("{:0{}}:{:02}", span.minutes, width, span.seconds);
    return fmt::format("{:0{}}", span.seconds, width);
}

std::string FormatHHMMss(double seconds, bool showFull) {
    const Span span(seconds);
    if (showFull || span.hours > 0)
        return fmt::format("{:0{}}:{:02}:{:02}", span.hours, showFull ? 2 : 1, span.minutes, span.seconds);
    // Reached only without `showFull`, so a time that has run out comes back empty from there.
    return FormatMMss(seconds, false);
}

std::string FormatHHMMssMs(float seconds, bool showFull) {
    const Span span(seconds);
    if (showFull || span.hours > 0)
        return fmt::format("{:02}:{:02}:{:02}:{:03}", span.hours, span.minutes, span.seconds, span.millis);
    if (span.minutes > 0)
        return fmt::format("{:02}:{:02}:{:03}", span.minutes, span.seconds, span.millis);
    return span.hasRunOut ? "" : fmt::format("{:02}:{:03}", span.seconds, span.millis);
}

std::string FormatDayHHMMss(float seconds, bool showFull) {
    const Span span(seconds);
    if (span.hasRunOut)
        return "";
    // FormatHHMMss leaves the days out, so they are not told twice: 90061 seconds give "1 day
    // 01:01:01".
    if (span.days > 0)
        return Counted(span.days, "day") + " " + FormatHHMMss(seconds, true);
    if (showFull || span.hours > 0)
        return FormatHHMMss(seconds, true);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string FormatHMs(float seconds, bool showFull) {
    const Span span(seconds);
    if (span.hasRunOut)
        return "";
    if (showFull || span.hours > 0)
        return fmt::format("{}h{}m{}s", span.hours, span.minutes, span.seconds);
    if (span.minutes > 0)
        return fmt::format("{}m{}s", span.minutes, span.seconds);
    return fmt::format("{}s", span.seconds);
}

std::string FormatHMsFull(float seconds, bool showFull) {
    const Span span(seconds);
    std::string text;
    // Here `showFull` forces only the hours. The test for a time that has run out keeps "0 Hour"
    // from appearing then; the other units are 0 and drop out by themselves.
    if (!span.hasRunOut && (showFull || span.hours > 0))
        text += Counted(span.hours, "Hour") + " ";
    if (span.minutes > 0)
        text += Counted(span.minutes, "Minute") + " ";
    if (span.seconds > 0)
        text += Counted(span.seconds, "Second");
    return text;
}

} // namespace Utilities::TimeHelper
