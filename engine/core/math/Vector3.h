#pragma once
/// A 3-D vector or point of 32-bit floats in the engine's left-handed space: +X right, +Y up, +Z forward.
/// Equality is approximate: equal when the squared distance is below 9.9999994e-11.
/// Converts implicitly to and from Vector2 (Vector2(v3) keeps x and y; Vector3(v2) has z = 0).

#include "engine/core/math/MathUtil.h"
#include "engine/core/math/Vector2.h"

#include <string>

namespace engine {

struct Vector3 {
    float x, y, z;

    /// The zero vector, or the given components.
    constexpr Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// (x, y, 0).
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    /// (v.x, v.y, 0).
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    /// (x, y): z is dropped.
    constexpr operator Vector2() const { return {x, y}; }

    /// Named constants.
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 PositiveInfinity() { return {Math::Infinity, Math::Infinity, Math::Infinity}; }
    static constexpr Vector3 NegativeInfinity() {
        return {Math::NegativeInfinity, Math::NegativeInfinity, Math::NegativeInfinity};
    }

    /// Component 0..2 (x, y, z); another index logs an error and reads 0 / writes nowhere.
    float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : detail::BadComponentIndex("Vector3", i); }
    /// Component 0..2 (x, y, z); another index logs an error and reads 0.
    float operator[](int i) const {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : detail::BadComponentIndex("Vector3", i);
    }

    /// Sets all three components.
    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    /// Component-wise arithmetic with plain float semantics (dividing by zero gives infinities or NaN).
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    /// True when the squared distance is below 9.9999994e-11 (not transitive; never use as a hash key).
    constexpr bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.9999994e-11f; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    /// Length and squared length (the latter needs no square root).
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; zero when the length is 0.00001 or less.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    /// Makes this vector Normalized().
    void Normalize() { *this = Normalized(); }

    /// "(1.00, 2.00, 3.00)": two decimals, "." separator, whatever the locale.
    std::string ToString() const;
    /// As ToString with `decimals` digits after ".".
    std::string ToString(int decimals) const;

    /// Dot product; Distance is the length of a - b.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross(Right, Up) = Forward, Cross(Up, Forward) = Right, Cross(Forward, Right) = Up.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    /// Unsigned angle in degrees between the two directions, in [0, 180]; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees, negative when the turn from `from` to `to` runs against `axis`
    /// (a positive turn about +Y takes +Z to +X).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// a + (b - a) * t with t limited to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// a + (b - a) * t for any t.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Turns the direction of a into that of b along the great arc and blends the lengths linearly; t in [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }
    /// Slerp for any t (extrapolates along the arc); a zero input falls back to LerpUnclamped.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// `current` moved towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise smaller / larger values.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    /// `v` shortened to `maxLength` when longer; otherwise unchanged.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    /// The part of `v` along `onNormal` (which need not be unit); zero when `onNormal` is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    /// `v` with its part along `planeNormal` removed.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    /// `direction` mirrored in the plane with unit normal `normal`.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    /// A unit vector at right angles to `v` (any one; stable for a given input); Right for a zero input.
    static Vector3 AnyPerpendicular(const Vector3& v);
    /// Normalises `normal` (Right when zero) and makes `tangent` a unit vector at right angles to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    /// As above and makes `binormal` a unit vector at right angles to both.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    /// Vector form of Math::SmoothDamp (the speed limit bounds the length); `deltaTime` 0 or less returns `current`.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }

} // namespace engine
