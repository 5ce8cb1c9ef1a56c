#pragma once
/// Keeps its object at the world rotation it had at start while its parent turns.

#include "engine/core/math/Quaternion.h"
#include "framework/shell/TransformBehaviour.h"

class RotateFixed : public TransformBehaviour {
public:
    /// World rotation at start.
    engine::Quaternion qRotation;

    /// Takes the world rotation.
    void Start() override;
    /// Sets the world rotation back.
    void LateUpdate() override;
};
