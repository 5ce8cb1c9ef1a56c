#pragma once
/// A 4-D vector of 32-bit floats (matrix columns and rows, homogeneous points, shader parameters).
/// Equality is approximate: equal when the squared distance is below 9.9999994e-11.
/// Converts implicitly from Vector2 / Vector3 (missing components 0) and to Vector3 (w dropped). There is no
/// direct conversion to Vector2: with one, Vector3(v4) would have two equally good paths.

#include "engine/core/math/MathUtil.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace engine {

struct Vector4 {
    float x, y, z, w;

    /// The zero vector, or the given components.
    constexpr Vector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// (x, y, z, 0).
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    /// (v.x, v.y, v.z, 0).
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// (v.x, v.y, v.z, w).
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    /// (v.x, v.y, 0, 0).
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    /// (x, y, z): w is dropped.
    constexpr operator Vector3() const { return {x, y, z}; }

    /// Named constants.
    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Component 0..3 (x, y, z, w); another index logs an error and reads 0 / writes nowhere.
    float& operator[](int i) {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : detail::BadComponentIndex("Vector4", i);
    }
    /// Component 0..3 (x, y, z, w); another index logs an error and reads 0.
    float operator[](int i) const {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : detail::BadComponentIndex("Vector4", i);
    }

    /// Component-wise arithmetic with plain float semantics (dividing by zero gives infinities or NaN).
    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    /// True when the squared distance is below 9.9999994e-11.
    constexpr bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 9.9999994e-11f; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    /// Length and squared length (the latter needs no square root).
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// Unit vector in the same direction; zero when the length is 0.00001 or less.
    Vector4 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
    /// Makes this vector Normalized().
    void Normalize() { *this = Normalized(); }

    /// "(1.00, 2.00, 3.00, 4.00)": two decimals, "." separator, whatever the locale.
    std::string ToString() const;
    /// As ToString with `decimals` digits after ".".
    std::string ToString(int decimals) const;

    /// Dot product; Distance is the length of a - b.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    /// a + (b - a) * t with t limited to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// a + (b - a) * t for any t.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// `current` moved towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        const Vector4 delta = target - current;
        const float sqrDistance = delta.SqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise smaller / larger values.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z), Math::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z), Math::Max(a.w, b.w)};
    }
};

constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }

} // namespace engine
