#pragma once
/// Keeps its object at a fixed offset from a target. Deliberate: the offset is measured between world positions and
/// applied to local positions.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class AttachBehaviour : public TransformBehaviour {
public:
    /// What to stay with (set in the scene).
    engine::Ref<engine::Transform> target;
    /// Own world position minus the target's, taken at start.
    engine::Vector3 vOffset;

    /// Takes the offset when a target is set.
    void Start() override;
    /// Own local position = target local position + offset, when a target is set.
    void LateUpdate() override;
};
