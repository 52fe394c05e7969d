#pragma once

#include "engine/math/Curve.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <string>

namespace Engine {

// What an animation can change about a bone.
enum class Channel { X, Y, Rotate, Scale, ScaleX, ScaleY, Alpha, Flash };
inline constexpr std::size_t CHANNEL_COUNT = 8;

// Keyed movement of bones, which it knows by name so that figures of one build can share it.
struct Animation {
    struct Event {
        float time = 0;
        std::string name;
    };
    // A curve without keys leaves its channel at rest.
    using Curves = std::array<Curve, CHANNEL_COUNT>;

    std::string name;
    float duration = 0;
    std::vector<Event> events; // in order of time
    std::map<std::string, Curves, std::less<>> bones;
};

// One file of animations.
struct AnimationSet {
    std::map<std::string, Animation> animations;
    std::map<std::string, std::string> aliases; // another name, and the animation it stands for
};

// Throws when something is malformed.
AnimationSet ReadAnimations(const nlohmann::json& file);

} // namespace Engine
