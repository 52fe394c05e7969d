/*
 * Names the colours as 0xRRGGBB values, so that looks of one theme share a tint and a change here
 * reaches them all. Being inline constexpr, they can be included by many source files without
 * clashing definitions.
 */
#pragma once

#include "battle/heroes/looks/Layer.h"

// The colours of the heroes' effects.
namespace Palette {

using Rgb = Layer::Rgb;

inline constexpr Rgb PLAIN = 0xffffff;
inline constexpr Rgb CREAM = 0xfff2b8;
inline constexpr Rgb GOLD = 0xffcb38;
inline constexpr Rgb FIRE = 0xff7a26;
inline constexpr Rgb BLOOD = 0xff4040;
inline constexpr Rgb ROSE = 0xff7d9c;
inline constexpr Rgb PINK = 0xff5fc8;
inline constexpr Rgb VIOLET = 0xa95cff;
inline constexpr Rgb SKY = 0x55c4ff;
inline constexpr Rgb ICE = 0xcff3ff;
inline constexpr Rgb TEAL = 0x35e0cf;
inline constexpr Rgb LEAF = 0x6fe04a;
inline constexpr Rgb TOXIC = 0xaef02e;
inline constexpr Rgb SMOKE = 0xe3dcea;
inline constexpr Rgb SOOT = 0x4d4160;

} // namespace Palette
