#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Takes one character off the front of a text that is not empty. A broken sequence reads as '?'.
char32_t Take(std::string_view& text);
std::size_t Length(std::string_view text);
void Append(std::string& text, char32_t character);
void PopBack(std::string& text);

} // namespace Engine::Utf8
