#pragma once
/// The shield a host carries: where the shield effect plays, and whose facing sends a deflected ball away.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class ShieldBehaviour : public TransformBehaviour {
public:
    /// The shield's world position; zero when it has no transform.
    engine::Vector3 GetPosition();
    /// The shield's forward vector in world space; +Z when it has no transform.
    engine::Vector3 Forward();
};
