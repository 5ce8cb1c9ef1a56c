#pragma once
/// One point of a solid contact, seen from the receiving side.

#include "engine/core/math/Vector3.h"

namespace engine::physics {

class Collider;

class ContactPoint {
public:
    /// A neutral point (all zero, no colliders).
    ContactPoint() = default;
    /// A point as the physics measured it.
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, Collider* thisCollider,
                 Collider* otherCollider)
        : m_point(point), m_normal(normal), m_separation(separation), m_this(thisCollider), m_other(otherCollider) {}

    /// World point between the two surfaces.
    Vector3 Point() const { return m_point; }
    /// Unit normal pointing from the other collider towards this one (the way this side is pushed).
    Vector3 Normal() const { return m_normal; }
    /// Distance between the surfaces along the normal; negative while they overlap.
    float Separation() const { return m_separation; }
    /// The receiving side's collider.
    Collider* ThisCollider() const { return m_this; }
    /// The other side's collider.
    Collider* OtherCollider() const { return m_other; }

private:
    Vector3 m_point;
    Vector3 m_normal;
    float m_separation = 0;
    Collider* m_this = nullptr;
    Collider* m_other = nullptr;
};

} // namespace engine::physics
