/*
 * Adds a life value to the humanoid target's life test and can turn the figure toward a point.
 * Start copies nLife into the current life, but the life test reads nLife itself, so changing the
 * copy alone does not alter whether the target counts as alive.
 */
#include "gameplay/characters/CharacterBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"

CharacterBehaviourBase::~CharacterBehaviourBase() = default;

bool CharacterBehaviourBase::IsLife(bool checkLife) {
    return HumanoidBehaviour::IsLife(checkLife) && (!checkLife || nLife > 0);
}

void CharacterBehaviourBase::OnDestroy() { HumanoidBehaviour::OnDestroy(); }

void CharacterBehaviourBase::Start() {
    if (life <= 0) life = nLife;
}

engine::physics::RigidBody* CharacterBehaviourBase::GetRigidbody() {
    // An empty result is not remembered, so an object without a rigid body is searched again on
    // each call.
    if (!m_rigidbody)
        if (engine::GameObject* own = GameObject()) m_rigidbody = own->GetComponent<engine::physics::RigidBody>();
    return m_rigidbody.Get();
}

void CharacterBehaviourBase::LookAtPoint(const engine::Vector3& point, bool instant) {
    engine::Transform* own = Transform();
    if (!own) return;
    const engine::Quaternion before = own->Rotation();
    own->LookAt(point, engine::Vector3::Up());
    // LookAt has already applied the full turn, so this blends from the saved rotation; a 0.02 s
    // frame covers 0.1 of it.
    if (!instant)
        own->SetRotation(engine::Quaternion::Lerp(before, own->Rotation(), engine::Time::DeltaTime() * 5.0f));
}

SCOPESHOT_COMPONENT(CharacterBehaviourBase, HumanoidBehaviour) {
    type.Field("nLife", &CharacterBehaviourBase::nLife);
}
