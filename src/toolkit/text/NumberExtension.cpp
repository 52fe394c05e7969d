#include "toolkit/text/NumberExtension.h"

#include "core/numbers/BigNumberAlpha.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Utilities::NumberExtension {
namespace {

constexpr int GROUP = 3;
constexpr int NOTATION_DIGITS = 4;

// Asked of a number that is well inside that length, so that no rounding moves it into another.
std::string UnitOf(int length) {
    return Lumafen::BigNumberAlpha(5.0f, length - 1).GetKKKUnit();
}

std::string WithTwoDecimals(std::string_view number) {
    float value = 0;
    std::from_chars(number.begin(), number.end(), value);
    return fmt::format("{}", Round(value, 2));
}

} // namespace

std::string ToKKKNumber(std::string_view digits, int maxNum) {
    const int length = static_cast<int>(digits.size());
    if (length <= GROUP)
        return std::string(digits);
    const int leading = (length - 1) % GROUP + 1;
    std::string text(digits.substr(0, leading));
    if (leading < maxNum)
        text.append(".").append(digits.substr(leading, maxNum - leading));
    return text + UnitOf(length);
}

std::string ToKKKNumber(float value, int maxNum) {
    const float size = std::abs(value);
    if (size < 1)
        return "0";
    const std::string digits = fmt::format("{:.0f}", size);
    return (value < 0 ? "-" : "") + (size < 1000 ? digits : ToKKKNumber(digits, maxNum));
}

std::string ToNotation(std::string_view number, int lenAfterDot) {
    if (number.empty())
        return "0";
    if (const auto mark = number.find('E'); mark != std::string_view::npos) {
        const std::string_view power = number.substr(mark + 1);
        const bool hasSign = power.starts_with('+') || power.starts_with('-');
        return fmt::format("{}E{}{}", WithTwoDecimals(number.substr(0, mark)), hasSign ? "" : "+", power);
    }
    const std::string whole = RemoveDecimalPart(number);
    if (whole.size() <= NOTATION_DIGITS)
        return WithTwoDecimals(number);
    const std::string fraction = whole.substr(NOTATION_DIGITS, std::max(lenAfterDot, 0));
    const bool isZero = fraction.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}E+{:02}", whole.substr(0, NOTATION_DIGITS), isZero ? "" : "." + fraction,
                       whole.size() - NOTATION_DIGITS);
}

int GetLength(float number) {
    return Lumafen::BigNumberAlpha::GetLength(number);
}

std::string RemoveDecimalPart(std::string_view number) {
    return std::string(number.substr(0, number.find('.')));
}

float Round(float value, int decimals) {
    const float factor = std::pow(10.0f, static_cast<float>(decimals));
    return std::nearbyint(value * factor) / factor;
}

} // namespace Utilities::NumberExtension
