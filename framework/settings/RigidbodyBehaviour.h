#pragma once
/// A null-safe wrapper over the rigid body of its object (or below): the world pose taken at creation, a body added
/// without gravity on demand, and a restore that puts the object back and removes the body. Deliberate: `Restore`
/// then `Rigidbody` in one frame returns the body being destroyed (removal waits for the end of the frame).

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "framework/lifetime/tagTransformState.h"
#include "framework/shell/TransformBehaviour.h"

class RigidbodyBehaviour : public TransformBehaviour {
public:
    /// The rigid body on the object or below; none when there is none.
    engine::Ref<engine::physics::RigidBody> m_rigidbody;
    /// The world position and rotation at creation.
    std::shared_ptr<tagTransformState> m_state;

    /// The creation step, once: the base's, the body, and the snapshot.
    void Awake() override;

    /// The body; when there is none, adds one to the own object with gravity off and keeps it.
    engine::physics::RigidBody* Rigidbody();
    /// Puts the object back to the snapshot's world pose, then destroys the body (at the end of the frame).
    void Restore();
};
