#pragma once
/// An axis-aligned box given by its centre and its extents (half the size on each axis).
/// Points on the surface count as inside; boxes that touch intersect.

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    /// The empty box at the origin.
    constexpr Bounds() = default;
    /// The box of `size` (full edge lengths) around `center`.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    /// The lowest and highest corners and the full size; setters keep the other corner (SetSize the centre).
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
    constexpr void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
    /// Makes this the box from `min` to `max`.
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// Grows the box just enough to contain `point`.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    /// Grows the box just enough to contain `other`.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    /// Grows the size by `amount` on every axis (the extents by half of it).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    /// Grows the size by `amount` per axis.
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    /// True when `point` lies inside or on the surface.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    /// True when the boxes share a point (touching counts).
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    /// True when the ray meets the box at or after its origin; `distance` is the distance along the ray to the
    /// first surface point, 0 when the origin is inside, and 0 on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    /// True when the ray meets the box (see the other form).
    bool IntersectRay(const Ray& ray) const {
        float ignored;
        return IntersectRay(ray, ignored);
    }
    /// The point of the box nearest to `point` (the point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, Min()), Max());
    }
    /// Squared distance from `point` to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    /// Approximate comparison of centre and extents (as Vector3 ==).
    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    constexpr bool operator!=(const Bounds& o) const { return !(*this == o); }

    /// "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)".
    std::string ToString() const;
};

} // namespace engine
