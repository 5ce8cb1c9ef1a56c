#pragma once
/// What a solid contact call tells its receiver about the other side: collider, body, object, the contact points
/// (seen from the receiver) and the relative velocity. Valid for the duration of the call. In an exit after the
/// other side left the world its collider may already be destroyed (`IsGone`); its memory stays readable for the
/// call, and it has no points.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::physics {

class Collider;
class RigidBody;

class Collision {
public:
    Collision() = default;

    /// The other side's collider.
    physics::Collider* Collider() const { return m_collider.Get(); }
    /// The other side's body, or nullptr for a static collider (or a body that is gone).
    RigidBody* Body() const;
    /// The other collider's object.
    engine::GameObject* GameObject() const { return m_object.Get(); }
    /// The other collider's transform.
    engine::Transform* Transform() const;
    /// The contact points, normals pointing towards the receiver.
    const std::vector<ContactPoint>& Contacts() const { return m_contacts; }
    /// Number of contact points.
    int ContactCount() const { return static_cast<int>(m_contacts.size()); }
    /// Point `index`; out of range logs and gives a neutral point.
    ContactPoint GetContact(int index) const;
    /// The other side's velocity minus the receiver's, both taken just before the step.
    Vector3 RelativeVelocity() const { return m_relativeVelocity; }

    // --- engine use only ---
    /// The other side (keeps its memory readable for the call).
    void SetOther(physics::Collider* collider, RigidBody* body);
    /// The points, seen from the receiver.
    void SetContacts(std::vector<ContactPoint> contacts) { m_contacts = std::move(contacts); }
    /// Other minus receiver, before the step.
    void SetRelativeVelocity(const Vector3& v) { m_relativeVelocity = v; }

private:
    Pin<physics::Collider> m_collider;
    Pin<engine::GameObject> m_object;  // keeps a departed object's memory readable for the call
    Ref<RigidBody> m_body;
    std::vector<ContactPoint> m_contacts;
    Vector3 m_relativeVelocity;
};

} // namespace engine::physics
