/*
 * Converts a value to save text and back, with the branch picked by type at compile time; Read
 * gives nullopt for text that does not parse, which cannot happen for strings.
 */
#pragma once

#include "core/numbers/NumberText.h"

#include <concepts>

// The save text of one plain value or list element.
namespace Lumafen::ValueText {

template <class T>
std::string Write(const T& value) {
    if constexpr (std::same_as<T, std::string>)
        return value;
    else if constexpr (std::same_as<T, float>)
        return NumberText::General(value);
    else
        return std::to_string(value);
}

template <class T>
std::optional<T> Read(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        // Write gives 1 or 0 for a bool, but any other nonzero integer, such as 2, also reads as
        // true.
        const std::optional<int> number = NumberText::Parse<int>(text);
        return number ? std::optional(*number != 0) : std::nullopt;
    } else {
        return NumberText::Parse<T>(text);
    }
}

} // namespace Lumafen::ValueText
