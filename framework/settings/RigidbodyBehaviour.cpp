/*
 * Lets an object be handed to physics and taken back. `Awake` stores the starting pose,
 * `Rigidbody` supplies a body on demand, and `Restore` undoes both.
 */
#include "framework/settings/RigidbodyBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"

void RigidbodyBehaviour::Awake() {
    // A filled `m_transform` counts as already done; running again would replace the starting pose
    // with the current one.
    if (m_transform) return;
    TransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject())
        if (!m_rigidbody) m_rigidbody = own->GetComponentInChildren<engine::physics::RigidBody>();
    m_state = std::make_shared<tagTransformState>(m_transform.Get());
}

engine::physics::RigidBody* RigidbodyBehaviour::Rigidbody() {
    if (!m_transform) Awake();
    if (m_rigidbody) return m_rigidbody.Get();
    engine::GameObject* own = GameObject();
    if (!own) return nullptr;
    auto* body = own->AddComponent<engine::physics::RigidBody>();
    if (!body) return nullptr;
    // Switched off as soon as the body is added, so merely asking for one doesn't make the object
    // fall.
    body->SetUseGravity(false);
    m_rigidbody = body;
    return body;
}

void RigidbodyBehaviour::Restore() {
    if (m_state)
        if (engine::Transform* own = Transform()) own->SetPositionAndRotation(m_state->vPosition, m_state->qRotation);
    Utility::Destroy(static_cast<engine::Component*>(m_rigidbody.Get()));
}

SCOPESHOT_COMPONENT(RigidbodyBehaviour, TransformBehaviour) { type.Method("Restore", &RigidbodyBehaviour::Restore); }
