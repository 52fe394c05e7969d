#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Joining, splitting and tidying texts.
namespace Utilities::StringHelper {

// Leaves empty entries out.
std::string JoinString(std::string_view separator, const std::vector<std::string>& texts);
// The first number in the text, and the text without any occurrence of it.
void SeparateStringAndNum(const std::string& text, std::string& numberPart, std::string& stringPart);
// "1.234.567"; negative numbers are not grouped.
std::string formatDollarNumber(std::int64_t number);
void Reverse(std::string& text);
std::string Without(std::string text, std::string_view unwanted);

} // namespace Utilities::StringHelper

namespace Utilities::StringBuilderExtension {

// Also gives its memory back.
inline std::string& Clear(std::string& builder) {
    std::string().swap(builder);
    return builder;
}

} // namespace Utilities::StringBuilderExtension
