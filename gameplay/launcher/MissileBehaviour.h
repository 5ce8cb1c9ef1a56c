#pragma once
/// A missile of the launcher: it flies in a straight line to its aim point and explodes there, or where it first
/// touches something, knocking over every live target within 2 units (never the player).

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class MissileBehaviour : public TransformBehaviour {
public:
    /// The aim point; zero unless set.
    engine::Vector3 vTarget;
    /// Flight speed in units per second (set on the component).
    float fSpeed = 1.0f;

    /// One physics step toward the aim point; on arrival, placed on it and exploded there.
    void FixedUpdate() override;
    /// Explodes at the first contact point, or at its own position when the contact has none.
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

    /// Sets the aim point.
    void ON(const engine::Vector3& point);
    /// The missile's world position.
    engine::Vector3 GetPosition();
    /// The explosion effect at `point`, the missile destroyed, and every live non-player target within 2 units of
    /// `point` turned toward the missile, hit and pushed away. Only the first call acts: it disables the component.
    void Explode(const engine::Vector3& point);
};
