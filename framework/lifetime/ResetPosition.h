#pragma once
/// Puts its object back at its start position when it strays `distanceToReset` or further; nothing else of the object
/// (velocity, rotation) changes.

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

class ResetPosition : public engine::Component {
public:
    /// Distance from home that triggers the reset (set in the scene).
    float distanceToReset = 5.0f;
    /// World position at start.
    engine::Vector3 vHome;

    /// Takes the home position.
    void Start() override;
    /// Resets the world position to home when at least `distanceToReset` away.
    void Update() override;
};
