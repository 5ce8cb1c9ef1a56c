/*
 * Lets the leg handle sink to a height of 0.25 after the base pull in each frame, and tips the
 * whole figure about x while the handle is dragged.
 */
#include "gameplay/ragdoll/LegJointAction.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"

void LegJointAction::Update() {
    JointAction::Update();
    engine::Transform* handle = Transform();
    if (!handle || handle->Position().y <= 0.25f) return;
    engine::Vector3 p = handle->Position() + engine::physics::Physics::Gravity() * engine::Time::DeltaTime();
    if (p.y < 0.25f) p.y = 0.25f;
    handle->SetPosition(p);
}

bool LegJointAction::OnMove() {
    if (!IsActiveAndEnabled()) return false;
    if (HumanoidBehaviour* figure = Figure()) {
        engine::Transform* root = figure->Transform();
        // The tilt runs at 40 degrees per second, or 0.8 degrees in a frame of 0.02 s. An upright
        // figure passes 30 degrees after about 0.75 s, and `IsSelfStand` then turns false.
        root->SetLocalEulerAngles(root->LocalEulerAngles() +
                                  engine::Vector3(engine::Time::DeltaTime() * -40.0f, 0.0f, 0.0f));
    }
    return true;
}

SCOPESHOT_COMPONENT(LegJointAction, JointAction) {}
