#pragma once
/// Marks where the launcher's missiles leave and which way they point.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class MuzzleBehaviour : public TransformBehaviour {
public:
    /// The muzzle's world position; zero when it has no transform.
    engine::Vector3 GetPosition();
};
