#pragma once
/// A rotation as a unit quaternion (x, y, z, w) in the engine's left-handed space (+X right, +Y up, +Z forward):
/// a positive turn about +Y takes +Z to +X, about +X takes +Z to -Y, about +Z takes +X to +Y. Angles in degrees.
/// Euler angles apply Z, then X, then Y (q = qY * qX * qZ) and are always read back from the quaternion alone,
/// so equal rotations read equal. A default-constructed quaternion is the identity.
/// Operations that would divide by a zero quaternion give the identity instead of NaN.

#include "engine/core/math/MathUtil.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace engine {

struct Quaternion {
    float x, y, z, w;

    /// The identity, or the given components as they are (not normalised).
    constexpr Quaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// No rotation: (0, 0, 0, 1).
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Component 0..3 (x, y, z, w); another index logs an error and reads 0 / writes nowhere.
    float& operator[](int i) {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : detail::BadComponentIndex("Quaternion", i);
    }
    /// Component 0..3 (x, y, z, w); another index logs an error and reads 0.
    float operator[](int i) const {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : i == 3 ? w : detail::BadComponentIndex("Quaternion", i);
    }

    /// Sets the four components as they are.
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// The rotation `o` followed by this one: (a * b) * v == a * (b * v).
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// `v` turned by this rotation (expects a unit quaternion).
    constexpr Vector3 operator*(const Vector3& v) const {
        // v' = v + w t + q x t with t = 2 (q x v): two cross products instead of a full matrix.
        const Vector3 q(x, y, z);
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    /// *this = *this * o: `o` applies first.
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

    /// True when both describe the same rotation: |dot| > 0.999999, so q and -q are equal.
    constexpr bool operator==(const Quaternion& o) const {
        const float d = Dot(*this, o);
        return d > 0.999999f || d < -0.999999f;
    }
    constexpr bool operator!=(const Quaternion& o) const { return !(*this == o); }

    /// Euler angles in degrees, read from the quaternion: each in [0, 360); X in [0, 90] or [270, 360)
    /// (that is -90..90); at X = 90 or 270 the Z angle reads 0 and Y carries the whole turn about the vertical.
    Vector3 EulerAngles() const;
    /// Makes this the rotation Euler(angles).
    void SetEulerAngles(const Vector3& angles) { *this = Euler(angles); }

    /// The same rotation with unit length; the identity for a zero (or non-finite) quaternion.
    Quaternion Normalized() const;
    /// Makes this quaternion Normalized().
    void Normalize() { *this = Normalized(); }

    /// The turn as an angle in degrees in [0, 180] about a unit axis; (0, Right) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// Makes this FromToRotation(from, to).
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    /// Makes this LookRotation(forward, up).
    void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::Up()) {
        *this = LookRotation(forward, up);
    }

    /// "(0.00000, 0.00000, 0.00000, 1.00000)": five decimals, "." separator, whatever the locale.
    std::string ToString() const;
    /// As ToString with `decimals` digits after ".".
    std::string ToString(int decimals) const;

    /// Turn by z degrees about Z, then x about X, then y about Y (q = qY * qX * qZ).
    static Quaternion Euler(float x, float y, float z);
    /// Euler(angles.x, angles.y, angles.z).
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    /// A turn of `angle` degrees about `axis` (need not be unit); the identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// The rotation whose forward (+Z) is `forward` and whose up lies in the plane of `forward` and `up`.
    /// A `forward` of length 0.00001 or less gives the identity; a `forward` parallel to `up` (or a zero `up`)
    /// gives the shortest turn from +Z to `forward`.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// The shortest turn that takes direction `from` to direction `to`; the identity when either is zero.
    /// Opposite directions turn half round about an axis at right angles to `from` (+Y for +Z).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// The rotation with columns `right`, `up`, `forward` (expects an orthonormal left-handed basis).
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
    /// The opposite turn (conjugate over squared length); the identity for a zero or non-finite quaternion.
    static Quaternion Inverse(const Quaternion& q);
    /// Inverse(*this).
    Quaternion Inverse() const { return Inverse(*this); }
    /// Four-component dot product (sign-sensitive: q and -q give opposite signs).
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The smallest turn in degrees, in [0, 180], between the two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Blend with t clamped to [0, 1] along the shorter arc, normalised; a zero result gives the identity.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// Lerp for any t.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Constant-speed blend along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Math::Clamp01(t));
    }
    /// Slerp for any t (extrapolates along the arc).
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// `from` turned towards `to` by at most `maxDegreesDelta`, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// q.Normalized().
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }
};

} // namespace engine
