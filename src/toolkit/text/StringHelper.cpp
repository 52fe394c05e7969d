/*
 * Joins, splits and rearranges texts held as UTF-8 strings. Splitting off a number relies on the
 * same removal that callers can use directly.
 */
#include "toolkit/text/StringHelper.h"

#include "engine/text/Utf8.h"

#include <regex>

namespace Utilities::StringHelper {

std::string JoinString(std::string_view separator, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        if (!text.empty())
            joined.append(joined.empty() ? "" : separator).append(text);
    return joined;
}

void SeparateStringAndNum(const std::string& text, std::string& numberPart, std::string& stringPart) {
    // Static, so that the pattern is compiled once. "x-1.5e3y" gives "-1.5e3" and "xy".
    static const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    std::smatch match;
    numberPart = std::regex_search(text, match, number) ? match.str() : "";
    stringPart = Without(text, numberPart);
}

std::string formatDollarNumber(std::int64_t number) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(number);
    // Dots go in from the right, so the positions still to come do not shift: "1234567" gets one
    // at 4, then one at 1.
    if (number > 0)
        for (auto at = std::ssize(text) - GROUP; at > 0; at -= GROUP)
            text.insert(at, ".");
    return text;
}

void Reverse(std::string& text) {
    std::string reversed;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        // Whole characters are moved, which keeps the bytes of each in order.
        Engine::Utf8::Take(rest);
        reversed.insert(0, before.substr(0, before.size() - rest.size()));
    }
    text = std::move(reversed);
}

std::string Without(std::string text, std::string_view unwanted) {
    // An empty text is found everywhere and erases nothing, so the loop would not end.
    if (!unwanted.empty())
        for (auto at = text.find(unwanted); at != std::string::npos; at = text.find(unwanted, at))
            text.erase(at, unwanted.size());
    return text;
}

} // namespace Utilities::StringHelper
