#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The SHA-256 digest of the bytes of a text, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

} // namespace Engine
