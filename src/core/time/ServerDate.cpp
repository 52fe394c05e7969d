/*
 * Turns a server's date into a time point, or into nothing if it does not fit. The text is first
 * matched against a fixed form, character by character, so the numbers can then be taken from
 * fixed positions without further checks for digits.
 */
#include "core/time/ServerDate.h"

#include <string>

namespace Lumafen {

using namespace std::chrono;

namespace {

// The longest form; the others end earlier. A digit stands for any digit, A for A or P, and + for either sign.
constexpr std::string_view FULL_FORM = "00/00/0000 00:00:00 AM +00:00";
// The lengths at which a text may end: "00/00/0000 00:00" has 16 characters, and the seconds and
// the half of the day add three each.
constexpr std::size_t TO_MINUTES = 16;
constexpr std::size_t TO_SECONDS = 19;
constexpr std::size_t TO_HALF_DAY = 22;
constexpr hours LARGEST_OFFSET{14};

bool Fits(char c, char form) {
    switch (form) {
    case '0':
        return c >= '0' && c <= '9';
    case 'A':
        return c == 'A' || c == 'P';
    case '+':
        return c == '+' || c == '-';
    default:
        return c == form;
    }
}

bool HasForm(std::string_view text) {
    const std::size_t size = text.size();
    // The size is tested first, because std::equal would read past the end of FULL_FORM for a
    // longer text.
    return (size == TO_MINUTES || size == TO_SECONDS || size == TO_HALF_DAY || size == FULL_FORM.size()) &&
           std::equal(text.begin(), text.end(), FULL_FORM.begin(), Fits);
}

} // namespace

std::optional<Engine::DateTime> ParseServerDate(std::string_view text) {
    if (!HasForm(text))
        return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits = 2) {
        // A part that the text ends before counts as 0.
        return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
    };

    const year_month_day date = year(number(6, 4)) / number(0) / number(3);
    const bool hasHalfDay = text.size() >= TO_HALF_DAY;
    int hour = number(11);
    const int minute = number(14);
    const int second = number(17);
    const minutes offset = hours(number(24)) + minutes(number(27));
    if (!date.ok() || hour > (hasHalfDay ? 12 : 23) || minute > 59 || second > 59 || offset > LARGEST_OFFSET)
        return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12, and 11 PM becomes 23.
    if (hasHalfDay)
        hour = hour % 12 + (text.find("PM") == std::string_view::npos ? 0 : 12);
    // The date is written with slashes, so a minus can only be the sign of the offset.
    const bool isBehind = text.find('-') != std::string_view::npos;
    // An offset ahead of universal time is taken away: 08:00 AM at +07:00 is 01:00.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + (isBehind ? offset : -offset);
}

} // namespace Lumafen
