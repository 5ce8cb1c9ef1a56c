/*
 * Switches a set of rigid bodies between a held pose and free physics. Awake records a local
 * position for each body, Init puts the bodies back there as kinematic, and Touch makes them
 * dynamic and pushes them apart. Awake has to come first, since Init restores only bodies that
 * have a recorded position.
 */
#include "studio/units/GoalFlag.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Ardentix::Standard {

namespace {

void Hold(engine::physics::RigidBody* body, const engine::Vector3& localPosition) {
    if (!body) return;
    // Made kinematic before it is placed, so the simulation does not drive the body away from the
    // restored pose.
    body->SetIsKinematic(true);
    engine::Transform* t = body->Transform();
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(engine::Quaternion::Identity());
}

void Release(engine::physics::RigidBody* body, const engine::Vector3& center) {
    if (!body) return;
    // The body must be dynamic before the force is added, because a kinematic body does not
    // respond to forces.
    body->SetIsKinematic(false);
    // Deliberate: the explosion falls off linearly with distance.
    body->AddExplosionForce(200.0f, center, 50.0f);
}

// A missing body still yields an entry, zero, so positions keep the same indices as their bodies.
// Hold skips such a body, so the zero is not applied.
engine::Vector3 LocalPositionOf(const engine::Ref<engine::physics::RigidBody>& body) {
    return body ? body->Transform()->LocalPosition() : engine::Vector3::Zero();
}

} // namespace

void GoalFlag::Awake() {
    blocks.clear();
    if (engine::Transform* parent = blockParent.Get()) {
        for (engine::physics::RigidBody* body :
             parent->GameObject()->GetComponentsInChildren<engine::physics::RigidBody>(false))
            blocks.emplace_back(body);
    } else {
        engine::Log::Warning("GoalFlag: no blockParent on " + GameObject()->Name() + "; only pillars move");
    }
    blockInitPositions.clear();
    for (const auto& block : blocks) blockInitPositions.push_back(LocalPositionOf(block));
    pillarInitPositions.clear();
    for (const auto& pillar : pillars) pillarInitPositions.push_back(LocalPositionOf(pillar));
}

void GoalFlag::Init() {
    for (std::size_t i = 0; i < blocks.size() && i < blockInitPositions.size(); ++i)
        Hold(blocks[i].Get(), blockInitPositions[i]);
    // The shorter list sets the limit: a pillar added after Awake has no recorded position and is
    // left alone.
    for (std::size_t i = 0; i < pillars.size() && i < pillarInitPositions.size(); ++i)
        Hold(pillars[i].Get(), pillarInitPositions[i]);
}

void GoalFlag::Touch() {
    // The offset is along world z and ignores the flag's rotation: a flag at (2, 0, 5) gives a
    // centre of (2, 0, 4).
    const engine::Vector3 center = Transform()->Position() + engine::Vector3{0.0f, 0.0f, -1.0f};
    for (const auto& block : blocks) Release(block.Get(), center);
    for (const auto& pillar : pillars) Release(pillar.Get(), center);
}

engine::Routine GoalFlag::TestRoutine() {
    Init();
    co_await engine::Wait::Seconds(3.0f);
    Touch();
}

SCOPESHOT_COMPONENT(GoalFlag, engine::Component) {
    type.Field("blockParent", &GoalFlag::blockParent);
    type.Field("pillars", &GoalFlag::pillars);
    type.Method("Init", &GoalFlag::Init);
    type.Method("Touch", &GoalFlag::Touch);
}

} // namespace Ardentix::Standard
