#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The shapes that a movement can have over its time.
// clang-format off
enum class Ease {
    Linear, Step, Smooth,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
};
// clang-format on

// The share of the way at share t of the time: exactly 0 up to 0 and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

// Reads the names that assets use: "linear", "outQuad", "inOutBack".
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
