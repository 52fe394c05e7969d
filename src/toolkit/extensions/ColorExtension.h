#pragma once

#include "engine/math/Color.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Variations of a colour, and colours as hex digits.
namespace Utilities::ColorExtension {

inline constexpr float SHADE_STEP = 0.0625f;

constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

constexpr Engine::Color Opaque(Engine::Color color) {
    return color.WithAlpha(1);
}

constexpr Engine::Color Invert(Engine::Color color) {
    return (Engine::WHITE - color).WithAlpha(color.a);
}

constexpr Engine::Color Lighter(Engine::Color color) {
    return (color + Engine::WHITE * SHADE_STEP).WithAlpha(color.a);
}

constexpr Engine::Color Darker(Engine::Color color) {
    return (color - Engine::WHITE * SHADE_STEP).WithAlpha(color.a);
}

constexpr float Brightness(Engine::Color color) {
    return (color.r + color.g + color.b) / 3;
}

constexpr bool IsApproximatelyBlack(Engine::Color color) {
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}

constexpr bool IsApproximatelyWhite(Engine::Color color) {
    return IsApproximatelyBlack(Invert(color));
}

// "FF8000", without the alpha.
std::string ToHex(Engine::Color color);

} // namespace Utilities::ColorExtension

namespace Utilities::ColorHelper {

std::string ColorToHex(Engine::Color color);
// Six digits, or eight with the alpha, after an optional "#" or "0x". Nothing for another text.
std::optional<Engine::Color> HexToColor(std::string hex);

} // namespace Utilities::ColorHelper
