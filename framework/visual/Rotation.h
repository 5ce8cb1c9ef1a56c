#pragma once
/// Spins its object about its own axes at a constant rate.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class Rotation : public TransformBehaviour {
public:
    /// Degrees per second about the local axes (set in the scene).
    engine::Vector3 vRotation;

    /// Local rotation = local rotation x rotation of (vRotation x scaled frame time).
    void Update() override;
};
