#pragma once
/// Deactivates its object after `delay` seconds of game time while it is active; a delay left at 0 becomes the
/// duration of the object's particle effect. The count is never reset (deliberate): an object activated again is
/// deactivated on its next frame.

#include "engine/core/Component.h"

class InactiveBehaviour : public engine::Component {
public:
    /// Seconds until the object is deactivated (set in the scene).
    float delay = 0.0f;

    /// A delay of 0 or less takes the main duration of the first particle system on the object or its active
    /// children, when there is one.
    void Awake() override;
    /// Counts the delay down; deactivates the object when it reaches 0.
    void Update() override;
};
