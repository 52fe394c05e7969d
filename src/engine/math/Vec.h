/*
 * Supplies the small vector types and scalar helpers that the other maths code uses. The vectors
 * are plain values: arithmetic returns new ones, and the compound operators go through the plain
 * ones, so each formula stands once. Lengths need a square root and are therefore not constexpr
 * like the arithmetic.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;
inline constexpr float PIXELS_PER_UNIT = 100;

// A point or direction on the screen's plane.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A zero vector has no direction and stays zero, which avoids dividing by 0.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies x by x and y by y, as when scaling a point by a width and a height; it is not a
    // dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

// A point or direction with a depth; smaller z is nearer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3{}; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};

constexpr Vec3 WithZ(Vec2 point, float z = 0) {
    return {point.x, point.y, z};
}

// A copy with one coordinate replaced.
constexpr Vec2 WithX(Vec2 point, float x) {
    return {x, point.y};
}
constexpr Vec2 WithY(Vec2 point, float y) {
    return {point.x, y};
}
constexpr Vec3 WithX(Vec3 point, float x) {
    return {x, point.y, point.z};
}
constexpr Vec3 WithY(Vec3 point, float y) {
    return {point.x, y, point.z};
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Depth counts too, so two points that coincide on the screen's plane can still be apart.
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped, so that an ease can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // Works for types with +, - and a product with a float, such as Color. From 10 to 20, t = 1.1
    // gives 21.
    return from + (to - from) * t;
}

} // namespace Engine
