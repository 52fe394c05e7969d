/*
 * Turns a share of time into a share of a movement. Evaluate settles the ends and the plain eases
 * itself, then splits the enum's remaining values into a family and a form. ParseEase walks the
 * same numbering to turn a name into a value, so both need the tables here to keep the enum's
 * order.
 */
#include "engine/math/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;

// Four parabolic hops, each lower than the one before.
float Hops(float t) {
    // The pieces meet at height 1: at x = 1 the second hop gives 0.25 + 0.75, and at x = 2.5 the
    // last gives 0.015625 + 0.984375.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// Half way out, back to the start, and then all the way: a flash before the move.
float Flash(float t) {
    const float leg = t * 3;
    return leg < 1 ? leg / 2 : leg < 2 ? (2 - leg) / 2 : leg - 2;
}

// A family is given by its "in" form; the other two are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 11> FAMILIES{{
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); }},
    {"Bounce", [](float t) { return 1 - Hops(1 - t); }},
    {"Flash", Flash},
}};
constexpr std::array<std::string_view, 3> FORMS{"in", "out", "inOut"};
constexpr auto FIRST_CURVED = static_cast<std::size_t>(Ease::InSine);

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled here because a formula can miss them: Expo gives 2^-10 at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear || ease == Ease::Step)
        return ease == Ease::Linear ? t : 0;
    if (ease == Ease::Smooth)
        return t * t * (3 - 2 * t);
    // OutQuad is 7 and InSine is 3, so the index is 4: 4 / 3 picks family 1, Quad, and 4 % 3 picks
    // form 1, out.
    const std::size_t index = static_cast<std::size_t>(ease) - FIRST_CURVED;
    const auto in = FAMILIES[index / FORMS.size()].in;
    switch (index % FORMS.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        // Each half runs at double speed and half height: Quad gives 0.125 at t = 0.25 and 0.875
        // at t = 0.75.
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear" || name == "step")
        return name == "linear" ? Ease::Linear : Ease::Step;
    for (std::size_t index = 0; index < FAMILIES.size() * FORMS.size(); ++index) {
        const std::string_view form = FORMS[index % FORMS.size()];
        // "inOutSine" also starts with "in", but the rest, "OutSine", is no family name, so the
        // search goes on.
        if (name.starts_with(form) && name.substr(form.size()) == FAMILIES[index / FORMS.size()].name)
            return static_cast<Ease>(FIRST_CURVED + index);
    }
    return std::nullopt;
}

} // namespace Engine
