/*
 * Gathers the figure's hips, handles and rigid bodies in `Awake`; the other methods then switch
 * them as groups. `Ragdoll` turns on trailing for the handles that are not held and `RagdollReset`
 * ends it, while `Unphysics` and `Onphysics` take gravity from the bodies and give it back. The
 * lists are not refreshed afterwards, so parts added later are not covered, and entries whose
 * object is gone are skipped.
 */
#include "gameplay/ragdoll/HumanoidBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HipsBehaviour.h"
#include "gameplay/ragdoll/RagdollJointBehaviour.h"

void HumanoidBehaviour::Awake() {
    // A set `m_transform` counts as already initialised, so a second call leaves the collected
    // lists alone.
    if (m_transform) return;
    TargetBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_hips = own->GetComponentInChildren<HipsBehaviour>();
    m_helpers.clear();
    for (JointHelperBehaviour* helper : own->GetComponentsInChildren<JointHelperBehaviour>())
        m_helpers.emplace_back(helper);
    m_bodies.clear();
    for (engine::physics::RigidBody* body : own->GetComponentsInChildren<engine::physics::RigidBody>())
        m_bodies.emplace_back(body);
}

HipsBehaviour* HumanoidBehaviour::Hips() const { return m_hips.Get(); }

void HumanoidBehaviour::Ragdoll(JointHelperBehaviour* held) {
    if (!held) return;
    for (const auto& entry : m_helpers) {
        JointHelperBehaviour* helper = entry.Get();
        if (!helper || helper == held || !helper->IsActiveAndEnabled() || !helper->allowRagdoll) continue;
        // A handle bound to no part has nothing to trail.
        if (!helper->m_target) continue;
        // A trailing component left from an earlier drag is enabled again, so repeated drags do
        // not stack several on one handle.
        if (RagdollJointBehaviour* trailing = helper->GetComponent<RagdollJointBehaviour>())
            trailing->SetEnabled(true);
        else
            helper->GameObject()->AddComponent<RagdollJointBehaviour>();
    }
}

void HumanoidBehaviour::RagdollReset() {
    for (const auto& entry : m_helpers) {
        JointHelperBehaviour* helper = entry.Get();
        if (!helper) continue;
        helper->ON();
        if (RagdollJointBehaviour* trailing = helper->GetComponent<RagdollJointBehaviour>()) trailing->OFF();
    }
}

void HumanoidBehaviour::Unphysics() {
    for (const auto& entry : m_bodies) {
        engine::physics::RigidBody* body = entry.Get();
        if (!body) continue;
        body->SetUseGravity(false);
        // With gravity off a moving body would still coast on, so its velocity is cleared too.
        body->SetVelocity(engine::Vector3());
        body->ResetCenterOfMass();
        body->ResetInertiaTensor();
    }
}

void HumanoidBehaviour::Onphysics() {
    for (const auto& entry : m_bodies)
        if (engine::physics::RigidBody* body = entry.Get()) body->SetUseGravity(true);
}

bool HumanoidBehaviour::IsSelfStand() {
    engine::Transform* own = Transform();
    // A figure without a transform counts as standing.
    if (!own) return true;
    const float x = own->LocalEulerAngles().x;
    // Angles near 360 are small leans the other way: 20 and 340 both stand, while 45 and 300 do
    // not. The limits 30 and 330 themselves still stand.
    return !((x > 30.0f && x < 180.0f) || (x > 180.0f && x < 330.0f));
}

SCOPESHOT_COMPONENT(HumanoidBehaviour, TargetBehaviour) {}
