/*
 * Holds the result of a ray hit. Body, transform and object are looked up through the collider on
 * each call, so they turn null once it is destroyed, while point, normal and distance stay.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

physics::Collider* RaycastHit::Collider() const { return m_collider.Get(); }

RigidBody* RaycastHit::Body() const {
    // Qualified because inside this class plain Collider names the method.
    physics::Collider* c = Collider();
    return c ? c->AttachedBody() : nullptr;
}

engine::Transform* RaycastHit::Transform() const {
    physics::Collider* c = Collider();
    return c ? c->Transform() : nullptr;
}

engine::GameObject* RaycastHit::GameObject() const {
    physics::Collider* c = Collider();
    return c ? c->GameObject() : nullptr;
}

void RaycastHit::Set(physics::Collider* collider, const Vector3& point, const Vector3& normal, float distance) {
    m_collider = collider;
    m_point = point;
    m_normal = normal;
    m_distance = distance;
}

} // namespace engine::physics
