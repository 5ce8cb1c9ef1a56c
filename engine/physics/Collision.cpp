/*
 * Gives a contact's receiver access to the other side, which `SetOther` fills in as a set.
 * Collider and object are pinned, while the body is held by a plain `Ref` and can come back null.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

RigidBody* Collision::Body() const { return m_body.Get(); }

engine::Transform* Collision::Transform() const {
    engine::GameObject* g = m_object.Get();
    return g ? g->Transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // Valid indices end one below the count: with 2 contacts, index 2 is refused.
    if (index < 0 || index >= ContactCount()) {
        Log::Error("Collision::GetContact: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(ContactCount()) + " contacts)");
        return ContactPoint();
    }
    return m_contacts[static_cast<std::size_t>(index)];
}

void Collision::SetOther(physics::Collider* collider, RigidBody* body) {
    m_collider = Pin<physics::Collider>(collider);
    m_object = Pin<engine::GameObject>(collider ? collider->GameObject() : nullptr);
    m_body = body;
}

} // namespace engine::physics
