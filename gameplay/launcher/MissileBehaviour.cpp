/*
 * Moves the missile by its transform towards `vTarget` in each physics step and blasts the targets
 * around the point where it ends. Arrival in `FixedUpdate` and contact in `OnCollisionEnter` both
 * lead to `Explode`, which uses the component's enabled flag to act once. `Explode` then goes
 * through the registered targets and turns, hits and pushes those in range.
 */
#include "gameplay/launcher/MissileBehaviour.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/util/Utility.h"
#include "gameplay/characters/TargetBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"

namespace {
constexpr float kBlastRadius = 2.0f;
// Negative because each target is first turned to face the missile: a force against its forward
// axis drives it away.
constexpr float kBlastForce = -200.0f;
}

void MissileBehaviour::FixedUpdate() {
    engine::Transform* own = Transform();
    if (!own) return;
    const float step = fSpeed * engine::Time::FixedDeltaTime();
    const engine::Vector3 here = own->Position();
    const engine::Vector3 towards = vTarget - here;
    const float remaining = towards.Magnitude();
    // Tested before the division below, so a missile already at its aim point never divides by
    // zero. It also stops an overshoot: at speed 10 and a step of 0.02 s the missile moves 0.2, so
    // with 0.15 left it is put on the point.
    if (remaining <= step) {
        own->SetPosition(vTarget);
        Explode(vTarget);
        return;
    }
    // Deliberate: the missile keeps the heading it was launched with; only its position follows the aim point.
    own->SetPosition(here + towards * (step / remaining));
}

void MissileBehaviour::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (collision.ContactCount() > 0)
        Explode(collision.GetContact(0).Point());
    else
        Explode(GetPosition());
}

void MissileBehaviour::ON(const engine::Vector3& point) { vTarget = point; }

engine::Vector3 MissileBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

void MissileBehaviour::Explode(const engine::Vector3& point) {
    // Arrival and contacts can both come in one frame, and the destruction waits for the frame's end: one blast only.
    if (!Enabled()) return;
    SetEnabled(false);
    EffectSpawner::Spawn(point, "Effects/Explosion");
    // The range is measured from `point`, but targets turn towards the missile's own position,
    // which can differ from `point` after a contact.
    const engine::Vector3 missile = GetPosition();
    Utility::Destroy(GameObject());
    const TargetBehaviourBase* player = PlayerBehaviour::Get();
    // A hit may change the registry; walk a copy.
    const std::vector<engine::Ref<TargetBehaviour>> targets = TargetBehaviourBase::GetTargets();
    for (const auto& entry : targets) {
        TargetBehaviour* target = entry.Get();
        if (!target || static_cast<const TargetBehaviourBase*>(target) == player || !target->IsLife(false)) continue;
        if (engine::Vector3::Distance(target->GetPosition(), point) > kBlastRadius) continue;
        engine::Transform* at = target->Transform();
        if (!at) continue;
        // The point looked at has the target's own height, so the target turns level instead of
        // tipping up or down.
        at->LookAt({missile.x, at->Position().y, missile.z}, engine::Vector3::Up());
        target->Hit();
        const engine::Vector3 push = at->Forward() * kBlastForce;
        // Each rigid body gets the full force, so a figure with more bodies receives more in
        // total.
        if (engine::GameObject* figure = target->GameObject())
            for (engine::physics::RigidBody* body : figure->GetComponentsInChildren<engine::physics::RigidBody>())
                body->AddForce(push);
    }
}

SCOPESHOT_COMPONENT(MissileBehaviour, TransformBehaviour) {
    type.Field("vTarget", &MissileBehaviour::vTarget);
    type.Field("fSpeed", &MissileBehaviour::fSpeed);
}
