#include "engine/core/math/Quaternion.h"

#include "engine/core/TextForm.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Below this cosine of the X angle the Y and Z turns are the same axis to float precision (the quaternion's own
// rounding puts up to ~2e-7 there), so Z reads 0 and Y takes the combined turn.
constexpr double kGimbalCosine = 2e-6;

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that quarter and half turns build exact
// quaternions and read back as whole numbers.
void SinCosDegrees(double degrees, double& s, double& c) {
    double r = std::remainder(degrees, 360.0); // [-180, 180]
    const double quadrant = std::nearbyint(r / 90.0);
    r -= quadrant * 90.0; // [-45, 45]
    const double rs = std::sin(r * kDegToRad);
    const double rc = std::cos(r * kDegToRad);
    switch (static_cast<int>(quadrant)) {
    case 1:
        s = rc;
        c = -rs;
        break;
    case 2:
    case -2:
        s = -rs;
        c = -rc;
        break;
    case -1:
        s = -rc;
        c = rs;
        break;
    default:
        s = rs;
        c = rc;
        break;
    }
}

// An angle in degrees folded into [0, 360) as a float, with no negative zero.
float Wrap360(double degrees) {
    if (degrees < 0.0) degrees += 360.0;
    float f = static_cast<float>(degrees);
    if (f >= 360.0f) f -= 360.0f;
    return f + 0.0f;
}

struct Quat64 {
    double x, y, z, w;
};

Quaternion ToFloat(const Quat64& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

// Normalises in double, where the squares of float components never underflow, so only an exactly zero
// (or non-finite) quaternion is refused.
bool NormalizeTo(const Quaternion& q, Quat64& out) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    out = {x / length, y / length, z / length, w / length};
    return true;
}

double Dot64(const Quat64& a, const Quat64& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

} // namespace

Quaternion Quaternion::Normalized() const {
    Quat64 q;
    if (!NormalizeTo(*this, q)) return Identity();
    return ToFloat(q);
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (!(n > 0.0) || !std::isfinite(n)) return Vector3::Zero();
    // Rotation matrix entries of R = Ry * Rx * Rz; scaling by 2/n reads non-unit quaternions correctly, and the
    // products are quadratic, so q and -q read exactly the same.
    const double s = 2.0 / n;
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m02 = s * (qx * qz + qw * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);
    const double m12 = s * (qy * qz - qw * qx);
    const double m20 = s * (qx * qz - qw * qy);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);

    // m12 = -sin X; cos X from the two column pairs that carry it, which stays accurate near +-90
    // where sqrt(1 - sin^2) would not.
    const double sinX = -m12;
    const double cosX = std::sqrt(0.5 * (m10 * m10 + m11 * m11 + m02 * m02 + m22 * m22));
    double ex, ey, ez;
    if (cosX > kGimbalCosine) {
        ex = std::atan2(sinX, cosX) * kRadToDeg;
        ey = std::atan2(m02, m22) * kRadToDeg;
        ez = std::atan2(m10, m11) * kRadToDeg;
    } else {
        ex = sinX > 0.0 ? 90.0 : -90.0;
        ez = 0.0;
        ey = std::atan2(-m20, m00) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quat64 q;
    if (!NormalizeTo(*this, q)) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w}; // the shorter way round: angle in [0, 180]
    const double sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-12) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    angle = static_cast<float>(2.0 * std::atan2(sinHalf, q.w) * kRadToDeg);
    axis = Vector3(static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf),
                   static_cast<float>(q.z / sinHalf));
}

std::string Quaternion::ToString() const { return ToString(5); }

std::string Quaternion::ToString(int decimals) const {
    return "(" + TextForm::Fixed(x, decimals) + ", " + TextForm::Fixed(y, decimals) + ", " +
           TextForm::Fixed(z, decimals) + ", " + TextForm::Fixed(w, decimals) + ")";
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    double sx, cx, sy, cy, sz, cz;
    SinCosDegrees(0.5 * ex, sx, cx);
    SinCosDegrees(0.5 * ey, sy, cy);
    SinCosDegrees(0.5 * ez, sz, cz);
    // qY * qX * qZ written out.
    const Quat64 q{cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                   cy * cx * cz + sy * sx * sz};
    return ToFloat(q);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double ax = axis.x, ay = axis.y, az = axis.z;
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (!(length > 1e-5) || !std::isfinite(length)) return Identity();
    double s, c;
    SinCosDegrees(0.5 * angle, s, c);
    const double k = s / length;
    return ToFloat({ax * k, ay * k, az * k, c});
}

Quaternion Quaternion::FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Columns r, u, f; entry (row, col) named mRC.
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    Quat64 q;
    // Take the largest diagonal term as the divisor so no branch divides by a small number.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToFloat(q).Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.Normalized();
    const Vector3 to = toDirection.Normalized();
    if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return Identity();
    const double d = Vector3::Dot(from, to);
    if (d < -0.999999) {
        // Half a turn: any axis at right angles works; prefer one that makes a horizontal direction yaw.
        Vector3 axis = Vector3::Cross(from, Vector3::Right());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(from, Vector3::Forward());
        return AngleAxis(180.0f, axis);
    }
    // The half-way quaternion (cross, 1 + dot), normalised: exact for unit inputs, no trigonometry.
    const Vector3 c = Vector3::Cross(from, to);
    return Quaternion(c.x, c.y, c.z, static_cast<float>(1.0 + d)).Normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    const float rightLength = r.Magnitude();
    // `up` along `forward` (or zero) leaves no plane to keep upright in: take the shortest turn instead.
    if (!(rightLength > 1e-6f * Math::Max(1.0f, up.Magnitude()))) return FromToRotation(Vector3::Forward(), f);
    r = r / rightLength;
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double n = x * x + y * y + z * z + w * w;
    if (!(n > 0.0) || !std::isfinite(n)) return Identity();
    const Quaternion r = ToFloat({-x / n, -y / n, -z / n, w / n});
    // A vanishingly short quaternion has an inverse too long for floats.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.w)) return Identity();
    return r;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The relative turn conj(a) * b; atan2 keeps small angles accurate, and |w| takes the shorter way.
    const Quaternion r = Quaternion(-a.x, -a.y, -a.z, a.w) * b;
    const double v =
        std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y + static_cast<double>(r.z) * r.z);
    return static_cast<float>(2.0 * std::atan2(v, std::fabs(static_cast<double>(r.w))) * kRadToDeg);
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; blending across hemispheres would swing the long way round and pass
    // through zero halfway between q and -q.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float bt = t * sign;
    return Quaternion(a.x * u + b.x * bt, a.y * u + b.y * bt, a.z * u + b.z * bt, a.w * u + b.w * bt).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& qa, const Quaternion& qb, float t) {
    Quat64 a, b;
    const bool hasA = NormalizeTo(qa, a);
    const bool hasB = NormalizeTo(qb, b);
    if (!hasA || !hasB) return LerpUnclamped(hasA ? ToFloat(a) : Identity(), hasB ? ToFloat(b) : Identity(), t);
    double d = Dot64(a, b);
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    if (d > 0.9999995) {
        // Nearly the same rotation: sin(theta) vanishes and the linear blend is exact to float precision.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(d);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    const Quaternion q = ToFloat({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
    return q.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

} // namespace engine
