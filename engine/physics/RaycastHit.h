#pragma once
/// One ray hit: point, surface normal, distance along the ray, and what was hit.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::physics {

class Collider;
class RigidBody;

class RaycastHit {
public:
    RaycastHit() = default;

    /// World point hit.
    Vector3 Point() const { return m_point; }
    /// Unit surface normal at the hit, facing the ray's origin side.
    Vector3 Normal() const { return m_normal; }
    /// Distance from the ray's origin.
    float Distance() const { return m_distance; }
    /// The collider hit, or nullptr when none (or destroyed since).
    physics::Collider* Collider() const;
    /// The hit collider's body, or nullptr for a static collider.
    RigidBody* Body() const;
    /// The hit collider's transform, or nullptr.
    engine::Transform* Transform() const;
    /// The hit collider's object, or nullptr.
    engine::GameObject* GameObject() const;

    // --- engine use only ---
    /// Fills the hit.
    void Set(physics::Collider* collider, const Vector3& point, const Vector3& normal, float distance);
    /// Back to no hit.
    void Clear() { *this = RaycastHit(); }

private:
    Vector3 m_point;
    Vector3 m_normal;
    float m_distance = 0;
    Ref<physics::Collider> m_collider;
};

} // namespace engine::physics
