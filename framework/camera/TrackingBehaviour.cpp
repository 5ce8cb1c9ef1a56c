/*
 * Moves its own transform toward a target's position plus an offset. The enabled flag goes with
 * the target: ON switches it when the target is set or cleared, and LateUpdate clears it once the
 * reference reads empty.
 */
#include "framework/camera/TrackingBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

void TrackingBehaviour::ON(engine::Transform* target) {
    m_target = target;
    const bool follow = static_cast<bool>(m_target);
    if (Enabled() != follow) SetEnabled(follow);
}

bool TrackingBehaviour::Is() const { return Enabled() && m_target; }

engine::Transform* TrackingBehaviour::Target() const { return m_target.Get(); }

void TrackingBehaviour::LateUpdate() {
    engine::Transform* target = m_target.Get();
    if (!target) {
        if (Enabled()) SetEnabled(false);
        return;
    }
    engine::Transform* own = Transform();
    if (!own) return;
    const engine::Vector3 here = own->Position();
    const engine::Vector3 there = target->Position();
    // With ConstraintsY the height stays the own one, so vAdd.y has no effect.
    engine::Vector3 goal(there.x + vAdd.x, ConstraintsY ? here.y : there.y + vAdd.y, there.z + vAdd.z);
    if (transit > 0.0f) {
        // Share of the remaining way covered in this frame: a transit of 5 at 0.02 s gives 0.1.
        // The upper limit of 1 keeps a long frame from carrying the object past the goal.
        const float k = std::clamp(engine::Time::DeltaTime() * transit, 0.0f, 1.0f);
        goal = here + (goal - here) * k;
    }
    own->SetPosition(goal);
    if (useRotation) own->SetRotation(target->Rotation());
}

SCOPESHOT_COMPONENT(TrackingBehaviour, TransformBehaviour) {
    type.Field("vAdd", &TrackingBehaviour::vAdd);
    type.Field("ConstraintsY", &TrackingBehaviour::ConstraintsY);
    type.Field("transit", &TrackingBehaviour::transit);
    type.Field("useRotation", &TrackingBehaviour::useRotation);
}
