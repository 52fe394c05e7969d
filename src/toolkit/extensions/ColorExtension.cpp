#include "toolkit/extensions/ColorExtension.h"

#include "engine/math/Vec.h"
#include "toolkit/text/StringHelper.h"

#include <fmt/format.h>

#include <charconv>

using namespace Engine;

namespace Utilities {
namespace {

constexpr float FULL_BYTE = 255;

} // namespace

std::string ColorExtension::ToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * FULL_BYTE); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ColorHelper::ColorToHex(Color color) {
    return ColorExtension::ToHex(color);
}

std::optional<Color> ColorHelper::HexToColor(std::string hex) {
    hex = StringHelper::Without(StringHelper::Without(std::move(hex), "0x"), "#");
    if (hex.size() == 6)
        hex += "FF";
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != 8 || std::from_chars(hex.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return Color::Rgb(value >> 8, static_cast<float>(value & 0xff) / FULL_BYTE);
}

} // namespace Utilities
