/*
 * Implements text output, angles, limited steps, length clamping and damping for Vector2.
 * SignedAngle takes its size from Angle and adds only a sign, and SmoothDamp hands over to the
 * routine Vector3 also uses.
 */
#include "engine/core/math/Vector2.h"

#include "engine/core/TextForm.h"
#include "engine/core/math/VectorSmoothDamp.h"

namespace engine {

std::string Vector2::ToString() const { return ToString(2); }

std::string Vector2::ToString(int decimals) const {
    return "(" + TextForm::Fixed(x, decimals) + ", " + TextForm::Fixed(y, decimals) + ")";
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // atan2 of cross and dot stays accurate for tiny angles, where acos of the dot loses all digits.
    const double cross = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    const double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
    // Both arguments scale with the two lengths, so no normalising is needed; a zero vector gives
    // atan2(0, 0), which is 0.
    return static_cast<float>(std::atan2(std::fabs(cross), dot) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Math::Sign(cross);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // Returning target itself makes arrival exact and avoids 0 / 0. From (0, 0) to (3, 4), a step
    // of 5 arrives (25 <= 25), while a step of 2 gives (1.2, 1.6).
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
