#pragma once

#include <string>
#include <string_view>

// Letter case, for every alphabet, of texts in UTF-8.
namespace Utilities::StringExtension {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Lower case, but for a first letter from a to z and whatever follows a full stop and a space.
std::string ToSentenceCase(std::string_view text);
// Words that are all capitals stay as they are.
std::string ToCapitalizeEachWord(std::string_view text);

} // namespace Utilities::StringExtension
