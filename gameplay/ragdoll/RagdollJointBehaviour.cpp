/*
 * Pulls a drag handle after the body part it is bound to and swings the part's parent limb.
 * `OnEnable` brings handle and part together and records where the part is. From then on `Update`
 * compares the part with that record, feeds drift and shake from the gap, and moves the handle,
 * while `LateUpdate` turns the limb and uses the shake up. The part is reached through the helper,
 * and without either of them these steps do nothing.
 */
#include "gameplay/ragdoll/RagdollJointBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/physics/Physics.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"

void RagdollJointBehaviour::Awake() {
    TransformBehaviour::Awake();
    m_helper = GetComponent<JointHelperBehaviour>();
}

JointBehaviour* RagdollJointBehaviour::Part() const {
    const JointHelperBehaviour* helper = m_helper.Get();
    return helper ? helper->m_target.Get() : nullptr;
}

void RagdollJointBehaviour::OnEnable() {
    JointHelperBehaviour* helper = m_helper.Get();
    JointBehaviour* part = Part();
    // A handle bound to no part has nothing to trail.
    if (!helper || !part) return;
    const engine::Vector3 joint = part->GetPosition();
    helper->Transform()->SetPosition(joint);
    helper->OFF();
    vLastJoint = joint;
}

void RagdollJointBehaviour::Update() {
    JointHelperBehaviour* helper = m_helper.Get();
    JointBehaviour* part = Part();
    if (!helper || !part) return;
    engine::Transform* handle = helper->Transform();
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 h = handle->Position();
    const engine::Vector3 j = part->GetPosition();

    // The limit is a squared length, so it stands for a move of 0.00001 units. Smaller moves leave
    // `vLastJoint` alone and add up until they cross it.
    if ((j - vLastJoint).SqrMagnitude() >= 0.0000000001f) {
        const float d = engine::Vector3::Distance(h, j);
        if (d >= 0.01f && d <= 1.0f) vVelocity += h - j;
        vLastJoint = j;
        fShake = std::min(1.0f, fShake + d * dt * 0.15f);
    }

    // At a dt of 0.02 the handle covers 6 percent of the gap; the clamp keeps a frame longer than
    // a third of a second from overshooting the part.
    const float k = engine::Math::Clamp01(dt * 3.0f);
    engine::Vector3 p = h + (part->GetPosition() - h) * k;

    const bool infinite = std::isinf(vVelocity.x) || std::isinf(vVelocity.y) || std::isinf(vVelocity.z);
    // An infinite component would spread into the handle's position, so such a drift is dropped
    // whole.
    if (vVelocity.Magnitude() < 0.01f || infinite)
        vVelocity = engine::Vector3();
    else
        p += vVelocity * dt;

    // Deliberate: the length is measured from the world origin, not from the part.
    if (p.Magnitude() > 1.0f) {
        engine::Vector3 flat = p.Normalized();
        flat.z = 0.0f;
        p = part->GetPosition() + flat.Normalized();
    }

    p += engine::physics::Physics::Gravity() * dt * 50.0f;
    handle->SetPosition(p);
}

void RagdollJointBehaviour::LateUpdate() {
    JointBehaviour* part = Part();
    if (!m_helper || !part || fShake <= 0.0f) return;
    if (engine::Transform* limb = part->Transform()->Parent()) {
        // Full shake swings up to 50 degrees either way, one swing taking about 1.26 s.
        const float angle = fShake * 50.0f *
                            std::sin((static_cast<float>(engine::Time::GameTime()) + vVelocity.x) * 5.0f);
        limb->SetLocalEulerAngles(limb->LocalEulerAngles() + engine::Vector3(angle, 0.0f, 0.0f));
    }
    // A full shake lasts one second unless `Update` feeds it; a last step below zero also counts
    // as finished.
    fShake -= engine::Time::DeltaTime();
}

SCOPESHOT_COMPONENT(RagdollJointBehaviour, TransformBehaviour) {}
