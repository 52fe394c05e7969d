#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as they are stored: a point for decimals and no group separators, whatever the locale.
namespace Lumafen::NumberText {

// For int, int64, float and double. Nothing unless the whole text is a finite number that fits.
template <class T>
std::optional<T> Parse(std::string_view text);

// Up to seven significant digits, halves away from zero: "1.5", "12345.67", "1E+10".
std::string General(float value);

// To that many decimals, ties to even.
double Round(double value, int decimals);

// The pieces between the separators, empty ones too; always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace Lumafen::NumberText
