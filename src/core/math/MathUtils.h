#pragma once

#include "engine/math/Vec.h"

#include <span>
#include <vector>

// Random draws and small sums. The geometry is in Geometry.h.
namespace Lumafen::MathUtils {

// From the world's random source, with both ends included.
int random(int start, int end);
float random(float start, float end);
bool randomBoolean();
// True `ratio` times out of `totalRatio`.
bool randomChance(int ratio, int totalRatio);
bool randomChance(float ratio, float totalRatio);

// The list must not be empty.
template <class T>
T random(const std::vector<T>& list) {
    return list.at(list.size() < 2 ? 0 : random(0, static_cast<int>(list.size()) - 1));
}

using std::abs;
using std::max;
using std::min;
using std::pow;
using std::sqrt;

// These saturate at the ends of the range.
int floorToInt(float value);
int ceilToInt(float value);

// Ties go to the even digit.
float round(float value, int decimals);
Engine::Vec2 round(Engine::Vec2 vector, int decimals);
Engine::Vec3 round(Engine::Vec3 vector, int decimals);

bool approximately(float a, float b);
bool approximately(Engine::Vec3 value, Engine::Vec3 refValue);
float Sum(std::span<const float> array);

float degToRad(float degrees);
float radToDeg(float radians);
float sinRad(float radians);
float cosRad(float radians);
float sinDeg(float degrees);
float cosDeg(float degrees);
float tanDeg(float degrees);
float atanRad(float dy, float dx);
float atanDeg(float dy, float dx);
// The direction from one point to the other on the screen's plane.
float angleDeg(Engine::Vec3 from, Engine::Vec3 to);
float distance(Engine::Vec3 from, Engine::Vec3 to);

} // namespace Lumafen::MathUtils
