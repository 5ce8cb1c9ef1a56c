#pragma once
/// A humanoid figure: a skeleton of rigid body parts driven by an animation while it stands and by physics once it
/// falls. It collects the hips, the drag handles and the rigid bodies of the figure once, and switches the figure
/// between dragged and free physics.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/characters/TargetBehaviour.h"

class HipsBehaviour;
class JointHelperBehaviour;

class HumanoidBehaviour : public TargetBehaviour {
public:
    /// The first hips among the figure's active children.
    engine::Ref<HipsBehaviour> m_hips;
    /// The handles among the figure's active children, in hierarchy order.
    std::vector<engine::Ref<JointHelperBehaviour>> m_helpers;
    /// The rigid bodies among the figure's active children, the root included, in hierarchy order.
    std::vector<engine::Ref<engine::physics::RigidBody>> m_bodies;

    /// Runs once: the target's initialisation, then the hips, handles and bodies.
    void Awake() override;
    /// Does nothing in every class.
    virtual void OnRelease(engine::ui::PointerEventData* /*data*/) {}
    /// Does nothing in every class.
    virtual void OnPush(engine::ui::PointerEventData* /*data*/) {}
    /// False in every class.
    virtual bool IsPush() { return false; }

    /// `m_hips`.
    HipsBehaviour* Hips() const;
    /// Every eligible handle but `held` trails its body part; nothing without a held handle.
    void Ragdoll(JointHelperBehaviour* held);
    /// Every handle back to rest: on with its action, its trailing off.
    void RagdollReset();
    /// Every body: gravity off, at rest, mass properties back to those of the colliders.
    void Unphysics();
    /// Every body: gravity on.
    void Onphysics();
    /// Upright within 30 degrees about x either way (also at exactly 180).
    bool IsSelfStand();
};
