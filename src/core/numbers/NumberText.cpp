/*
 * Parses, prints, rounds and splits for the number and save code. Parse is a template defined
 * here, so it links only for the types instantiated below it.
 */
#include "core/numbers/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Lumafen::NumberText {

template <class T>
std::optional<T> Parse(std::string_view text) {
    // std::from_chars takes no leading plus, so one is skipped. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters fail the comparison with the end. The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string General(float value) {
    if (value == 0)
        return "0";
    // Printing rounds an exact half to even. The smallest step outwards tips those, and nothing else.
    const double exact = value;
    // Doubling gives a target farther from zero for either sign. 1234566.5 thus prints as 1234567,
    // not 1234566.
    return fmt::format("{:.7G}", std::nextafter(exact, exact * 2));
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into the plain one.
    return std::nearbyint(value * scale) / scale + 0.0;
}

// The pieces are views into the caller's text, which must outlive them. "a;;b" gives "a", an empty
// piece and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

} // namespace Lumafen::NumberText
