#pragma once
/// Follows a target transform late in each frame, at once or at a rate, optionally keeping its own height and copying
/// the target's rotation. Disables itself when its target is gone.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class TrackingBehaviour : public TransformBehaviour {
public:
    /// Offset added to the target's world position (set in the scene).
    engine::Vector3 vAdd;
    /// Keeps the own world height instead of following the target's (set in the scene).
    bool ConstraintsY = false;
    /// Follow rate per second; 0 or less jumps to the place at once (set in the scene).
    float transit = 0.0f;
    /// Also copies the target's world rotation (set in the scene).
    bool useRotation = false;

    /// One follow step; without a target the component disables itself.
    void LateUpdate() override;

    /// Follows `target`; enabled exactly when there is one.
    void ON(engine::Transform* target);
    /// Enabled and a target is set.
    bool Is() const;
    /// The target, or none.
    engine::Transform* Target() const;

protected:
    engine::Ref<engine::Transform> m_target;
};
