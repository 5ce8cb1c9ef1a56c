#pragma once
/// Destroys its object after `delay` seconds of game time; a delay left at 0 becomes the duration of the object's
/// particle effect.

#include "engine/core/Component.h"

class DestroyBehaviour : public engine::Component {
public:
    /// Seconds until the object is destroyed (set in the scene or by the adder after creation).
    float delay = 0.0f;

    /// A delay of 0 or less takes the main duration of the first particle system on the object or its active
    /// children, when there is one.
    void Awake() override;
    /// Counts the delay down; destroys the object when it reaches 0.
    void Update() override;
};
