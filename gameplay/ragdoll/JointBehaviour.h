#pragma once
/// One body part of a figure: finds its host, body and parent part, gives a dragged host figure extra weight in
/// each physics step, and reports the player's parts entering a trigger (a goal) to the stage.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/shell/TransformBehaviour.h"

class HostBehaviour;
class JointHelperBehaviour;

class JointBehaviour : public TransformBehaviour,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler {
public:
    /// The host in the part's parent chain, or none.
    engine::Ref<HostBehaviour> m_host;
    /// The rigid body on the part's own object, or none.
    engine::Ref<engine::physics::RigidBody> m_rigidbody;
    /// The handle bound to this part (set by `Register`).
    engine::Ref<JointHelperBehaviour> m_helper;
    /// The nearest body part above this one.
    engine::Ref<JointBehaviour> m_parent;
    /// Nothing fills it.
    std::vector<engine::Ref<JointBehaviour>> m_children;
    /// The local rotation at the first frame.
    engine::Quaternion qLocalRotation = engine::Quaternion::Identity();
    /// The world position at the first frame and after each physics step.
    engine::Vector3 vLastPosition;
    /// Add a sphere collider when the part has none.
    bool allowCollider = false;
    /// The force stored by the last `Force`.
    engine::Vector3 vForce;
    /// Nothing reads it.
    bool allowForce = true;

    /// The transform's initialisation, the look-ups, and the optional sphere collider.
    void Awake() override;
    /// Stores the rest rotation and position.
    void Start() override;
    /// The extra weight of a dragged host figure; parts without a host skip the whole step.
    void FixedUpdate() override;
    /// A player's part entering any trigger during play clears the stage after 2 s.
    void OnTriggerEnter(engine::physics::Collider& other) override;
    /// A floor-like hurdle hit during play releases the host (which does nothing).
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    /// The host's push hook.
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    /// The host's release hook.
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    /// The part's world position.
    engine::Vector3 GetPosition();
    /// Binds `helper` to this part when it is given.
    void Register(JointHelperBehaviour* helper);
    /// Moves the part by the previous force × fixed step × 10, then stores `force`; nothing calls it.
    void Force(const engine::Vector3& force);
};
