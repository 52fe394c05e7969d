/*
 * Turns a BigNumberAlpha into text or a built-in number, and text back into a BigNumberAlpha.
 * Short texts with a unit are first rewritten as plain digits or an exponent form, which the text
 * constructor then splits into mantissa and power. GetPowFromUnit and GetKKKUnit apply the same
 * unit numbering in opposite directions, so a change to one needs the same change in the other.
 * The conversions to built-in types parse what GetString writes once the power is positive, so its
 * format matters to them too.
 */
#include "core/debug/Debug.h"
#include "core/numbers/BigNumberAlpha.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/PowersOfTen.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <limits>

namespace Lumafen {
namespace {

// Each unit is worth three digits. The named ones are followed by AA to ZZ, then AAA to ZZZ, and so on.
constexpr int DIGITS_PER_UNIT = 3;
constexpr std::string_view NAMED_UNITS = "KMBT";
// The four named units are numbers 1 to 4, so AA is unit 5 and stands for ten to the 15th.
constexpr int FIRST_LETTER_UNIT = NAMED_UNITS.size() + 1;
constexpr int LETTERS = 26;

std::string Rounded(double value, int decimals) {
    return fmt::to_string(NumberText::Round(value, decimals));
}

// GetPowFromUnit counts letters from a capital A, so units are raised here first. The cast matters
// because std::toupper is undefined for a negative char.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

template <class T>
T Saturated(const BigNumberAlpha& number, std::string_view complaint) {
    Debug::LogError(complaint);
    return number.HasValue() ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

// With a positive power the value is spelled out in digits and parsed, so that the parser finds
// any overflow. Otherwise the mantissa is the whole value and is compared directly.
template <class T>
T Convert(const BigNumberAlpha& number) {
    if (number.pow > 0) {
        const std::string text = number.GetString();
        const std::optional<T> value = NumberText::Parse<T>(text);
        return value ? *value : Saturated<T>(number, "Value is invalid, can not be Integer! " + text);
    }
    const double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (std::abs(number.readableValue) > static_cast<float>(highest))
        return Saturated<T>(number, "Value is too big that can not be Integer!");
    // As a float, the largest int rounds up to 2147483648, so a mantissa of exactly that passes
    // the check above. Taking the minimum as a double brings it back to 2147483647 before the
    // cast, which would otherwise be out of range.
    return static_cast<T>(std::min<double>(number.readableValue, highest));
}

} // namespace

BigNumberAlpha::BigNumberAlpha(float value, std::string_view unit)
    : BigNumberAlpha(value, GetPowFromUnit(UpperCase(unit))) {}

BigNumberAlpha::BigNumberAlpha(std::string_view text) {
    if (text.empty())
        return;
    const std::vector<std::string_view> pieces = NumberText::Split(text, 'E');
    const std::string_view integer = pieces[0].substr(0, pieces[0].find('.'));
    // Integer characters beyond the twelfth are cut off and added to the power: "1234567890123456"
    // gives the mantissa 123456789012 and the power 4. A leading sign counts as one of the twelve.
    const int dropped = std::max(static_cast<int>(integer.size()) - MAX_READ_LENGTH, 0);
    const auto mantissa = NumberText::Parse<float>(dropped > 0 ? integer.substr(0, MAX_READ_LENGTH) : pieces[0]);
    // The cut characters never reach the parser, so they are checked here. The search starts at 1
    // because the first character may be a sign, and the parser has already judged it.
    if (!mantissa || (dropped > 0 && integer.find_first_not_of("0123456789", 1) != std::string_view::npos)) {
        Debug::LogError("Could not convert value " + std::string(integer));
        return;
    }
    // Capping the exponent before adding the dropped digits keeps the sum from overflowing an int.
    const int exponent = pieces.size() > 1 ? NumberText::Parse<int>(pieces[1]).value_or(0) : 0;
    *this = {*mantissa, std::min(exponent, std::numeric_limits<int>::max() - dropped) + dropped};
}

// Collects the digits without their point and lets the unit make up for the decimals. "1.5K" gives
// "15" with one decimal, so 3 - 1 = 2 zeros follow and "1500" is read. "1.25" has no unit to
// absorb its decimals and becomes "125E-2".
BigNumberAlpha BigNumberAlpha::ToBigNumber(std::string_view text) {
    std::string digits;
    std::optional<std::size_t> point;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text[0] == '.' && !point)
            point = digits.size();
        else if (text[0] >= '0' && text[0] <= '9')
            digits += text[0];
        else
            break;
    }
    const int decimals = static_cast<int>(digits.size() - point.value_or(digits.size()));
    const int zeros = GetPowFromUnit(UpperCase(text)) - decimals;
    return Create(zeros >= 0 ? digits + std::string(zeros, '0') : fmt::format("{}E{}", digits, zeros));
}

int BigNumberAlpha::GetPowFromUnit(std::string_view unit) {
    // Only the first letter and the length count: AA gives 3 * 5 = 15, BB gives 18 and AAA gives 3
    // * (5 + 26) = 93.
    if (unit.size() >= 2)
        return DIGITS_PER_UNIT * (FIRST_LETTER_UNIT + LETTERS * static_cast<int>(unit.size() - 2) + unit[0] - 'A');
    const std::size_t index = unit.empty() ? std::string_view::npos : NAMED_UNITS.find(unit);
    return index == std::string_view::npos ? 0 : DIGITS_PER_UNIT * static_cast<int>(index + 1);
}

int BigNumberAlpha::ToInt() const {
    return Convert<int>(*this);
}

std::int64_t BigNumberAlpha::ToLong() const {
    return Convert<std::int64_t>(*this);
}

float BigNumberAlpha::ToFloat() const {
    return Convert<float>(*this);
}

std::string BigNumberAlpha::GetString(bool stripDecimal) const {
    if (Length() <= DIGITS_PER_UNIT)
        return Rounded(readableValue, stripDecimal ? 0 : 2);
    std::string general = NumberText::General(readableValue);
    if (!stripDecimal && general.find('E') == std::string::npos)
        return general;
    // Parsing the seven-digit text back fills the places after it with zeros instead of the
    // float's binary remainder. A mantissa printed as 1.234568E+11 with a power of 3 becomes
    // 123456800000000.
    return fmt::to_string(std::llround(NumberText::Parse<double>(general).value_or(0))) + std::string(pow, '0');
}

std::string BigNumberAlpha::GetKKKString() const {
    if (Length() <= DIGITS_PER_UNIT)
        return Rounded(readableValue, 0);
    // Leaves one to three integer digits before the unit. For 1234567 the length is 7, so the
    // divisor is ten to the 6th and 1.23M is shown; 45600 is divided by a thousand and gives
    // 45.6K.
    const float shown = readableValue / PowerOfTen(valueLength - 1 - (Length() - 1) % DIGITS_PER_UNIT);
    const int decimals = shown >= 100 ? 0 : shown >= 10 ? 1 : 2;
    // A negative number loses its decimals here, so -1.23 is shown as -1.
    return Rounded(shown < 0 ? std::trunc(shown) : shown, decimals) + GetKKKUnit();
}

std::string BigNumberAlpha::GetKKKUnit() const {
    const int unit = (Length() - 1) / DIGITS_PER_UNIT;
    if (unit < 1)
        return {};
    if (unit < FIRST_LETTER_UNIT)
        return std::string(NAMED_UNITS.substr(unit - 1, 1));
    // The letter repeats, once more after every 26 units: index 0 is AA, 25 is ZZ and 26 is AAA.
    const int index = unit - FIRST_LETTER_UNIT;
    return std::string(index / LETTERS + 2, static_cast<char>('A' + index % LETTERS));
}

std::string BigNumberAlpha::GetNotationString() const {
    if (pow > 0)
        return fmt::format("{}E+{}", Rounded(Leading(), 2), Length() - 1);
    // Without a power, three integer digits stay in front: 12345 has the exponent 2 and reads
    // 123.45E+2. With a power, the branch above leaves one.
    const int exponent = valueLength - DIGITS_PER_UNIT;
    if (exponent <= 0)
        return Rounded(readableValue, 2);
    return fmt::format("{}E+{}", Rounded(readableValue / PowerOfTen(exponent), 2), exponent);
}

} // namespace Lumafen
