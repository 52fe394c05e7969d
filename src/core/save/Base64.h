#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumafen {

using Bytes = std::vector<std::uint8_t>;

// The standard alphabet, with padding.
namespace Base64 {

std::string Encode(const Bytes& bytes);
std::optional<Bytes> Decode(std::string_view text);

} // namespace Base64
} // namespace Lumafen
