#pragma once
/// Base of the drag handles: switched on and off, with a world position.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class HelperBehaviourBase : public TransformBehaviour {
public:
    /// Enables the component.
    virtual void ON() { SetEnabled(true); }
    /// Disables the component.
    virtual void OFF() { SetEnabled(false); }
    /// The handle's world position.
    engine::Vector3 GetPosition();
};
