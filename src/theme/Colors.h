#pragma once

#include "engine/math/Color.h"

namespace Pellbolt::Theme {

// The outline of every drawing, and the lettering on a light ground.
inline constexpr Engine::Color INK = Engine::Color::Rgb(0x2b1b3a);
inline constexpr Engine::Color GOLD = Engine::Color::Rgb(0xffd84a);
inline constexpr Engine::Color GREEN = Engine::Color::Rgb(0x9cf05a);
inline constexpr Engine::Color RED = Engine::Color::Rgb(0xff6f66);
inline constexpr Engine::Color SKY = Engine::Color::Rgb(0x8fd8ff);
// For what matters less, or is locked.
inline constexpr Engine::Color MUTED = Engine::Color::Rgb(0xbdb4ee);
// What lies over the game behind a popup.
inline constexpr Engine::Color SHADE = Engine::Color::Rgb(0x140b2e, 0.72f);

// The colours that buttons and bars are drawn in. A button is green to go on, gold to spend, blue for a video, red to
// close or give up, purple for the rest, and grey when off.
enum class Hue { Green, Gold, Blue, Red, Purple, Grey };

} // namespace Pellbolt::Theme
