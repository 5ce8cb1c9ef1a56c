#pragma once
/// A 2-D affine map of two rows (m00 m01 m02 / m10 m11 m12) as the gradients use it: note the minus on m01 in the
/// product, which makes (m00, m01) = (cos, sin) a turn by the angle.

#include "engine/core/math/Vector2.h"

namespace Ardentix::Standard {

struct Matrix2x3 {
    float m00 = 0.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 0.0f, m12 = 0.0f;

    Matrix2x3() = default;
    /// The six values in field order.
    Matrix2x3(float m00_, float m01_, float m02_, float m10_, float m11_, float m12_)
        : m00(m00_), m01(m01_), m02(m02_), m10(m10_), m11(m11_), m12(m12_) {}

    /// (m00 x − m01 y + m02, m10 x + m11 y + m12).
    engine::Vector2 operator*(const engine::Vector2& v) const {
        return {m00 * v.x - m01 * v.y + m02, m10 * v.x + m11 * v.y + m12};
    }
};

} // namespace Ardentix::Standard
