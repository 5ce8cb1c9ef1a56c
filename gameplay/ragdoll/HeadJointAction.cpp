/*
 * Switches the head handle between two behaviours by asking the figure on each call whether it
 * stands. While it stands, `Update` runs the base pull to rest; otherwise it lowers the handle to
 * a height of 0.25 and pushes it out from the figure's centre. `OnMove` turns the fallen figure
 * while the bound part is below the handle.
 */
#include "gameplay/ragdoll/HeadJointAction.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"

void HeadJointAction::Update() {
    HumanoidBehaviour* figure = Figure();
    engine::Transform* handle = Transform();
    if (!handle) return;
    const float dt = engine::Time::DeltaTime();
    const bool stands = figure && figure->IsSelfStand();
    if (stands) {
        JointAction::Update();
    } else if (handle->Position().y > 0.25f) {
        // Gravity serves as a speed here, not an acceleration: at -9.81 the handle sinks a steady
        // 9.81 units per second.
        engine::Vector3 p = handle->Position() + engine::physics::Physics::Gravity() * dt;
        if (p.y < 0.25f) p.y = 0.25f;
        handle->SetPosition(p);
    }
    // Without a figure the handle still falls, but it has no centre to keep away from.
    if (!figure || stands) return;
    const engine::Vector3 centre = figure->GetPosition();
    const engine::Vector3 away = handle->Position() - centre;
    if (away.Magnitude() < 3.0f) handle->SetPosition(handle->Position() + away.Normalized() * (dt * 10.0f));
}

bool HeadJointAction::OnMove() {
    if (!IsActiveAndEnabled()) return false;
    HumanoidBehaviour* figure = Figure();
    // True tells that the action is active, not that the figure was turned.
    if (!figure || figure->IsSelfStand()) return true;
    const JointHelperBehaviour* helper = m_helper.Get();
    JointBehaviour* part = helper ? helper->m_target.Get() : nullptr;
    engine::Transform* handle = Transform();
    if (part && handle && part->GetPosition().y < handle->Position().y) {
        engine::Transform* root = figure->Transform();
        // Each call covers a share of the turn that is left, a tenth at 0.02 s, so the turn slows
        // as it nears its end.
        root->SetLocalRotation(engine::Quaternion::Lerp(root->LocalRotation(), engine::Quaternion::Euler(0, 90, 0),
                                                        engine::Time::DeltaTime() * 5.0f));
    }
    return true;
}

SCOPESHOT_COMPONENT(HeadJointAction, JointAction) {}
