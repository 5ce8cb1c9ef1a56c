#pragma once
/// A half-line from `origin` along `direction`. The constructor normalises the direction (a zero direction
/// stays zero); writing the field directly bypasses that.

#include "engine/core/math/Vector3.h"

#include <string>

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    /// From the world origin along +Z.
    constexpr Ray() : origin(), direction(Vector3::Forward()) {}
    /// From `origin_` along `direction_`, normalised.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

    /// Sets the direction, normalised.
    void SetDirection(const Vector3& d) { direction = d.Normalized(); }
    /// origin + direction * distance.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)".
    std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }
};

} // namespace engine
