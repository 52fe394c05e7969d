#include "engine/skeleton/Animation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using nlohmann::json;

namespace Engine {
namespace {

constexpr std::array<std::string_view, CHANNEL_COUNT> CHANNEL_NAMES{"x",      "y",      "rotate", "scale",
                                                                    "scaleX", "scaleY", "alpha",  "flash"};

Curve ReadCurve(const json& keys) {
    Curve curve;
    for (const json& each : keys) {
        Curve::Key key{each.at(0), each.at(1)};
        if (each.size() > 2) {
            const auto ease = ParseEase(each[2].get<std::string>());
            if (!ease)
                throw std::runtime_error("unknown ease " + each[2].dump());
            key.ease = *ease;
        }
        if (key.time < curve.Duration())
            throw std::runtime_error(fmt::format("the key {} is out of order", each.dump()));
        curve.keys.push_back(key);
    }
    return curve;
}

Animation::Curves ReadCurves(const json& channels) {
    Animation::Curves curves;
    for (const auto& [name, keys] : channels.items()) {
        const auto* const channel = std::ranges::find(CHANNEL_NAMES, name);
        if (channel == CHANNEL_NAMES.end())
            throw std::runtime_error("unknown channel " + name);
        curves[channel - CHANNEL_NAMES.begin()] = ReadCurve(keys);
    }
    return curves;
}

Animation ReadAnimation(const std::string& name, const json& source) try {
    Animation animation{name, source.at("duration")};
    if (animation.duration < 0)
        throw std::runtime_error("the duration is negative");
    for (const json& event : source.value("events", json::array())) {
        animation.events.push_back({event.at(0), event.at(1)});
        if (const float time = animation.events.back().time; time < 0 || time > animation.duration)
            throw std::runtime_error(fmt::format("the event {} is outside the duration", event.dump()));
    }
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
    if (source.contains("bones"))
        for (const auto& [bone, channels] : source["bones"].items())
            animation.bones[bone] = ReadCurves(channels);
    return animation;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
}

} // namespace

AnimationSet ReadAnimations(const json& file) {
    AnimationSet set;
    for (const auto& [name, source] : file.items())
        if (source.is_string())
            set.aliases[name] = source;
        else
            set.animations[name] = ReadAnimation(name, source);
    return set;
}

} // namespace Engine
