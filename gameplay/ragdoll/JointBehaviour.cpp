/*
 * Links one body part to its host and the stage: pointer events and hurdle contacts go to the
 * host, and trigger entries can clear the stage. `Awake` looks up the host, the rigid body and the
 * parent part, and the callbacks rely on that host; without one they do nothing. `FixedUpdate`
 * also sinks the part slightly in each physics step and then records its position.
 */
#include "gameplay/ragdoll/JointBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/util/GameLayers.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

void JointBehaviour::Awake() {
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_host = own->GetComponentInParent<HostBehaviour>();
    m_rigidbody = own->GetComponent<engine::physics::RigidBody>();
    m_parent = nullptr;
    // The search starts one object up, so the part cannot find itself as its own parent.
    if (engine::Transform* parent = own->Transform()->Parent())
        m_parent = parent->GameObject()->GetComponentInParent<JointBehaviour>();
    // A collider of any shape on the part's own object counts, so the sphere is just the fallback.
    if (allowCollider && !own->GetComponent<engine::physics::Collider>())
        if (auto* sphere = own->AddComponent<engine::physics::SphereCollider>()) sphere->SetRadius(0.25f);
}

void JointBehaviour::Start() {
    engine::Transform* own = Transform();
    if (!own) return;
    qLocalRotation = own->LocalRotation();
    vLastPosition = own->Position();
}

void JointBehaviour::FixedUpdate() {
    // Parts of figures that are not hosts (the sniper's targets) skip the whole step, the position store included.
    HostBehaviour* host = m_host.Get();
    engine::Transform* own = Transform();
    if (!host || !own) return;
    // A small shift on top of the simulation: at a gravity of -9.81 and a step of 0.02 s the part
    // drops by about 0.007 units. It applies above a height of 0.25, to parts with a rigid body,
    // and while the host reports no push.
    if (m_rigidbody && own->Position().y > 0.25f && !host->IsPush())
        own->SetPosition(own->Position() +
                         engine::physics::Physics::Gravity() * engine::Time::FixedDeltaTime() * 0.035f);
    vLastPosition = own->Position();
}

void JointBehaviour::OnTriggerEnter(engine::physics::Collider& /*other*/) {
    HostBehaviour* host = m_host.Get();
    if (!host) return;
    StageBehaviour* stage = StageBehaviour::Get();
    // All three must hold: a stage exists, it is in play, and the part belongs to the player.
    if (stage && stage->IsPlay() && host->IsPlayer()) stage->Clear(2.0f);
}

void JointBehaviour::OnCollisionEnter(const engine::physics::Collision& collision) {
    HostBehaviour* host = m_host.Get();
    if (!host) return;
    StageBehaviour* stage = StageBehaviour::Get();
    engine::GameObject* other = collision.GameObject();
    if (!stage || !stage->IsPlay() || !other || other->Layer() != GameLayers::Hurdle()) return;
    // The dot product is the cosine of the hurdle's tilt, so 0.65 lets through tilts up to about
    // 49 degrees; at 60 degrees it is 0.5 and the hit is ignored. No pointer event stands behind
    // this release, so an `OnRelease` override has to accept null.
    if (engine::Vector3::Dot(other->Transform()->Up(), engine::Vector3::Up()) > 0.65f) host->OnRelease(nullptr);
}

void JointBehaviour::OnPointerDown(engine::ui::PointerEventData& data) {
    if (HostBehaviour* host = m_host.Get()) host->OnPush(&data);
}

void JointBehaviour::OnPointerUp(engine::ui::PointerEventData& data) {
    if (HostBehaviour* host = m_host.Get()) host->OnRelease(&data);
}

engine::Vector3 JointBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

void JointBehaviour::Register(JointHelperBehaviour* helper) {
    // Null leaves the earlier binding in place.
    if (helper) m_helper = helper;
}

void JointBehaviour::Force(const engine::Vector3& force) {
    if (engine::Transform* own = Transform())
        own->SetPosition(own->Position() + vForce * engine::Time::FixedDeltaTime() * 10.0f);
    // Stored after the move, so each force takes effect one call later: the first call moves
    // nothing, and the second moves by the first call's force.
    vForce = force;
}

SCOPESHOT_COMPONENT(JointBehaviour, TransformBehaviour) {
    type.Field("allowCollider", &JointBehaviour::allowCollider);
}
