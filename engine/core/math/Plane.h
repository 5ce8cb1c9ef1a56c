#pragma once
/// An infinite plane: the points p with Dot(normal, p) + distance = 0. The normal is kept unit length by the
/// constructors; the side the normal points to is the positive side.

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace engine {

struct Plane {
    Vector3 normal;
    float distance;

    /// The plane through the origin facing +Y.
    constexpr Plane() : normal(Vector3::Up()), distance(0.0f) {}
    /// The plane with (normalised) `inNormal` through `point`.
    Plane(const Vector3& inNormal, const Vector3& point) : distance(0.0f) { SetNormalAndPosition(inNormal, point); }
    /// The plane with (normalised) `inNormal` at signed distance `d` (Dot(normal, p) + d = 0).
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    /// The plane through three points, facing along Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : distance(0.0f) { Set3Points(a, b, c); }

    /// As the constructors of the same arguments.
    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& point) {
        normal = inNormal.Normalized();
        distance = -Vector3::Dot(normal, point);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal = Vector3::Cross(b - a, c - a).Normalized();
        distance = -Vector3::Dot(normal, a);
    }

    /// Signed distance from the plane to `point`, positive on the normal's side.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    /// True when `point` lies strictly on the normal's side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    /// True when both points lie on the same side (points on the plane count as the negative side).
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    /// The point of the plane nearest to `point`.
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    /// Turns the plane round: the other side becomes positive.
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    /// A copy turned round.
    constexpr Plane Flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    /// Moves the plane by `offset` in space.
    constexpr void Translate(const Vector3& offset) { distance -= Vector3::Dot(normal, offset); }

    /// Intersects the ray's line with the plane: `enter` is the signed distance along the ray to the hit.
    /// True for a hit in front of the origin; false for one behind (enter negative) and for a ray parallel to
    /// the plane (enter 0).
    bool Raycast(const Ray& ray, float& enter) const;

    /// "(normal:(0.00, 1.00, 0.00), distance:0.00)".
    std::string ToString() const;
};

} // namespace engine
