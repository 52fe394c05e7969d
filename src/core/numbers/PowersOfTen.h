#pragma once

#include <algorithm>
#include <array>

namespace Lumafen {
namespace Detail {

// A float holds nothing below the first and nothing above the last.
inline constexpr int LOWEST_POWER = -46;
inline constexpr int HIGHEST_POWER = 38;

inline constexpr auto POWERS_OF_TEN = [] {
    std::array<double, HIGHEST_POWER - LOWEST_POWER + 1> powers{};
    long double power = 1;
    for (int exponent = 0; exponent <= -LOWEST_POWER; ++exponent, power *= 10) {
        powers[-exponent - LOWEST_POWER] = static_cast<double>(1 / power);
        if (exponent <= HIGHEST_POWER)
            powers[exponent - LOWEST_POWER] = static_cast<double>(power);
    }
    return powers;
}();

} // namespace Detail

// From a table, so that big numbers are quick and have the same digits under every maths library.
template <class T = float>
constexpr T PowerOfTen(int exponent) {
    using namespace Detail;
    return static_cast<T>(POWERS_OF_TEN[std::clamp(exponent, LOWEST_POWER, HIGHEST_POWER) - LOWEST_POWER]);
}

} // namespace Lumafen
