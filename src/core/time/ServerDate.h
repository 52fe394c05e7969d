#pragma once

#include "engine/device/Clock.h"

#include <optional>
#include <string_view>

namespace Lumafen {

// Reads a date as the time server writes it: "12/31/2020 23:59", with seconds, with seconds and "AM" or "PM", or with
// those and an offset such as "+07:00", in which case the result is universal time.
std::optional<Engine::DateTime> ParseServerDate(std::string_view text);

} // namespace Lumafen
