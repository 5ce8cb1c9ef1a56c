#pragma once
/// Moves its object at a constant world velocity, without end.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class MoveBehaviour : public TransformBehaviour {
public:
    /// Velocity in units per second (set in the scene).
    engine::Vector3 vTranslate;

    /// World position += vTranslate x scaled frame time.
    void Update() override;
};
