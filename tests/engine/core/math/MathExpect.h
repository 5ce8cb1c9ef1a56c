#pragma once
// Assertion helpers for the math tests: component-wise closeness and "same rotation" with readable failures.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace mathtest {

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b, float tolerance = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString(7) << " is not within " << tolerance << " of " << b.ToString(7);
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString(7) << " is not within " << tolerance << " of " << b.ToString(7);
}

// Same rotation within `degrees`, whatever the sign of the quaternions.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float degrees = 1e-3f) {
    const float angle = engine::Quaternion::Angle(a, b);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString(7) << " and " << b.ToString(7) << " differ by " << angle
                                         << " degrees";
}

inline bool IsUnit(const engine::Quaternion& q, float tolerance = 1e-5f) {
    return std::fabs(std::sqrt(engine::Quaternion::Dot(q, q)) - 1.0f) <= tolerance;
}

inline bool IsFinite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Angles compared on the circle: 359.9999 is close to 0.
inline ::testing::AssertionResult SameAngles(const engine::Vector3& a, const engine::Vector3& b,
                                             float tolerance = 1e-3f) {
    const auto delta = [](float x, float y) {
        float d = std::fmod(std::fabs(x - y), 360.0f);
        return d > 180.0f ? 360.0f - d : d;
    };
    if (delta(a.x, b.x) <= tolerance && delta(a.y, b.y) <= tolerance && delta(a.z, b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString(5) << " does not read as " << b.ToString(5);
}

} // namespace mathtest
