/*
 * Implements angles, arc blending, limited steps, projection and basis building for Vector3,
 * keeping no state between calls. Thresholds catch zero, parallel and opposite inputs before a
 * division or cross product degenerates. Where the inputs leave a direction open, SlerpUnclamped
 * and the two-vector OrthoNormalize take one from AnyPerpendicular.
 */
#include "engine/core/math/Vector3.h"

#include "engine/core/TextForm.h"
#include "engine/core/math/VectorSmoothDamp.h"

namespace engine {

namespace {
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

double Length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }
} // namespace

std::string Vector3::ToString() const { return ToString(2); }

std::string Vector3::ToString(int decimals) const {
    return "(" + TextForm::Fixed(x, decimals) + ", " + TextForm::Fixed(y, decimals) + ", " +
           TextForm::Fixed(z, decimals) + ")";
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate near 0 and 180 degrees, where acos of the dot loses its digits.
    const double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    const double cross = Length(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx);
    const double dot = ax * bx + ay * by + az * bz;
    return static_cast<float>(std::atan2(cross, dot) * kRadToDeg);
}

// The cross product is the axis of the turn from `from` to `to`, so its dot with `axis` tells
// whether the two agree; only that sign is used, so `axis` need not be unit.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    // Length and direction blend separately: from (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is
    // 3 and the turn 45 degrees, giving about (2.12, 2.12, 0).
    const float length = lengthA + (lengthB - lengthA) * t;
    const float cosine = Math::Clamp(Dot(from, to), -1.0f, 1.0f);
    if (cosine > 0.9999f) {
        // Nearly parallel: the arc is a straight line to float precision.
        return LerpUnclamped(from, to, t).Normalized() * length;
    }
    // Rotate `from` in the plane it shares with `to`; opposite directions pick a stable plane of their own.
    Vector3 across = cosine < -0.9999f ? AnyPerpendicular(from) : (to - from * cosine).Normalized();
    // `from` and `across` are perpendicular unit vectors, so cosine and sine of the scaled angle
    // trace the arc; t outside 0..1 simply runs on along the same circle.
    const double angle = std::atan2(static_cast<double>(Cross(from, to).Magnitude()), static_cast<double>(cosine)) * t;
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    return (from * c + across * s) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // A negative step skips the arrival test, because its square would look like a positive reach,
    // and so moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    // Guards the division below; ProjectOnPlane then subtracts zero and returns its vector
    // unchanged.
    if (sqr < Math::Epsilon) return Zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::AnyPerpendicular(const Vector3& v) {
    const Vector3 n = v.Normalized();
    if (n == Zero()) return Right();
    // Cross with the axis least aligned with v, so the result never degenerates.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // For v = (0, 0, 5), n.x is 0, so Right is chosen and Cross(Forward, Right) gives Up.
    const Vector3 axis = (ax <= ay && ax <= az) ? Right() : (ay <= az ? Up() : Forward());
    return Cross(n, axis).Normalized();
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.Normalized();
    if (normal == Zero()) normal = Right();
    // Needs the unit normal set above. A tangent parallel to it projects to zero and is replaced
    // on the next line.
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == Zero()) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Removing the parts one after the other works because normal and tangent are already
    // perpendicular. The side binormal pointed to is kept, so the basis may have either
    // handedness; only the fallback below fixes it by the cross product.
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).Normalized();
    if (binormal == Zero()) binormal = Cross(normal, tangent).Normalized();
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
