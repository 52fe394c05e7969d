/*
 * Converts between date-times and ISO text; fractions of a second are lost.
 */
#pragma once

#include "engine/device/Clock.h"

#include <optional>
#include <string>

namespace Pellbolt {

// "2024-06-01T12:00:00"
std::string FormatIsoDate(Engine::DateTime date);
// Empty when the text does not fit the pattern or names no real day.
std::optional<Engine::DateTime> ParseIsoDate(const std::string& text);

} // namespace Pellbolt
