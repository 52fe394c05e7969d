#pragma once

#include "engine/base/Shared.h"

namespace Pellbolt {

// The device as the ad networks see it. On a desktop a pixel is a point, and nothing cuts into the screen.
struct Handset {
    enum class Platform { Android, IPhone, Other };

    static constexpr float POINTS_PER_INCH = 160;

    static Handset& Instance() { return Engine::Shared<Handset>(); }

    // Chooses among the ids of a setting.
    Platform platform = Platform::Android;
    float dpi = POINTS_PER_INCH;
    // The height of the safe area over that of the screen.
    float safeHeightShare = 1;
};

} // namespace Pellbolt
