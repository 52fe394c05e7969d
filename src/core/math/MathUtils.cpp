/*
 * Wraps the engine's random source, the standard maths functions and the rounding in NumberText
 * behind one set of float helpers. Angles in degrees are converted to radians on the way into the
 * trigonometric functions and back on the way out of the arctangent. Nothing is stored here, but
 * the random draws advance the shared default source.
 */
#include "core/math/MathUtils.h"

#include "core/numbers/NumberText.h"
#include "engine/math/Random.h"

#include <climits>
#include <numeric>

namespace Lumafen::MathUtils {

using namespace Engine;

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float RELATIVE_TOLERANCE = 1e-6f;

// Clamps as a double, which holds both int limits exactly, because casting a value outside the int
// range is undefined. NaN would pass through the clamp, so it becomes 0 first.
int Saturated(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

} // namespace

int random(int start, int end) {
    // The upper end is made inclusive by adding one, except at INT_MAX, where that would overflow.
    return Random::Default().Range(start, end < INT_MAX ? end + 1 : end);
}

float random(float start, float end) {
    return Random::Default().Range(start, end);
}

bool randomBoolean() {
    return random(0, 1) == 1;
}

bool randomChance(int ratio, int totalRatio) {
    // For 3 out of 10, the draws 0, 1 and 2 succeed and 3 to 9 fail.
    return Random::Default().Range(0, totalRatio) < ratio;
}

bool randomChance(float ratio, float totalRatio) {
    return random(0.0f, totalRatio) < ratio;
}

int floorToInt(float value) {
    return Saturated(std::floor(value));
}

int ceilToInt(float value) {
    return Saturated(std::ceil(value));
}

float round(float value, int decimals) {
    return static_cast<float>(NumberText::Round(value, decimals));
}

Vec2 round(Vec2 vector, int decimals) {
    return {round(vector.x, decimals), round(vector.y, decimals)};
}

Vec3 round(Vec3 vector, int decimals) {
    return WithZ(round(vector.XY(), decimals), round(vector.z, decimals));
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, 1000 and 1000.002 do
    // not. Next to 0 it shrinks away, so 0.000001 does not match 0.
    return abs(a - b) <= RELATIVE_TOLERANCE * max(abs(a), abs(b));
}

bool approximately(Vec3 value, Vec3 refValue) {
    return approximately(value.x, refValue.x) && approximately(value.y, refValue.y) &&
           approximately(value.z, refValue.z);
}

float Sum(std::span<const float> array) {
    return std::accumulate(array.begin(), array.end(), 0.0f);
}

float degToRad(float degrees) {
    return degrees * RADIANS_PER_DEGREE;
}

float radToDeg(float radians) {
    return radians * DEGREES_PER_RADIAN;
}

float sinRad(float radians) {
    return std::sin(radians);
}

float cosRad(float radians) {
    return std::cos(radians);
}

float sinDeg(float degrees) {
    return std::sin(degToRad(degrees));
}

float cosDeg(float degrees) {
    return std::cos(degToRad(degrees));
}

float tanDeg(float degrees) {
    return std::tan(degToRad(degrees));
}

float atanRad(float dy, float dx) {
    return std::atan2(dy, dx);
}

float atanDeg(float dy, float dx) {
    return radToDeg(atanRad(dy, dx));
}

float angleDeg(Vec3 from, Vec3 to) {
    return atanDeg(to.y - from.y, to.x - from.x);
}

float distance(Vec3 from, Vec3 to) {
    return Distance(from, to);
}

} // namespace Lumafen::MathUtils
