#pragma once
/// A 2-D vector or point of 32-bit floats (interface positions, sizes, sticks).
/// Equality is approximate: two vectors are equal when closer than 0.00001.
/// Conversions to and from Vector3 (keep x, y; z = 0) live in Vector3.h.

#include "engine/core/math/MathUtil.h"

#include <string>

namespace engine {

struct Vector2 {
    float x, y;

    /// The zero vector, or the given components.
    constexpr Vector2() : x(0.0f), y(0.0f) {}
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    /// Named constants.
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Math::Infinity, Math::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Math::NegativeInfinity, Math::NegativeInfinity}; }

    /// Component 0 (x) or 1 (y); another index logs an error and reads 0 / writes nowhere.
    float& operator[](int i) { return i == 0 ? x : i == 1 ? y : detail::BadComponentIndex("Vector2", i); }
    /// Component 0 (x) or 1 (y); another index logs an error and reads 0.
    float operator[](int i) const { return i == 0 ? x : i == 1 ? y : detail::BadComponentIndex("Vector2", i); }

    /// Sets both components.
    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    /// Component-wise arithmetic with plain float semantics (dividing by zero gives infinities or NaN).
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }

    /// True when the two are closer than 0.00001 (not transitive; never use as a hash key).
    bool operator==(const Vector2& o) const { return std::sqrt((x - o.x) * (x - o.x) + (y - o.y) * (y - o.y)) < 1e-5f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    /// Length and squared length (the latter needs no square root).
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero when the length is 0.00001 or less.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }
    /// Makes this vector Normalized().
    void Normalize() { *this = Normalized(); }

    /// "(1.00, 2.00)": two decimals, "." separator, whatever the locale.
    std::string ToString() const;
    /// As ToString with `decimals` digits after ".".
    std::string ToString(int decimals) const;

    /// Dot product; Distance is the length of a - b.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    /// Unsigned angle in degrees between the two directions, in [0, 180]; 0 when either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees, positive when `to` lies counter-clockwise of `from` (x right, y up).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// a + (b - a) * t with t limited to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// a + (b - a) * t for any t.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// `current` moved towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise smaller / larger values.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)};
    }
    /// `v` shortened to `maxLength` when longer; otherwise unchanged.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    /// `v` turned a quarter counter-clockwise: (-y, x).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    /// `direction` mirrored about the line with unit normal `normal`.
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    /// Vector form of Math::SmoothDamp (the speed limit bounds the length); `deltaTime` 0 or less returns `current`.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }

} // namespace engine
