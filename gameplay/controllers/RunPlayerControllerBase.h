#pragma once
/// The runner: moves forward on its own while play runs, and sideways with the horizontal movement of the held
/// primary pointer, its world x kept within ±`fBreadth`. The push step of the player controller works here too.

#include "engine/core/math/Vector2.h"
#include "gameplay/controllers/PlayerController.h"

class RunPlayerControllerBase : public PlayerController {
public:
    /// Forward speed in units a second; also scales the sideways step.
    float fSpeed = 1.0f;
    /// The limit of the world x coordinate on both sides.
    float fBreadth = 2.25f;
    /// The pointer position of the previous handled frame.
    engine::Vector2 vLastMouse;

    /// While playing, one physics step forward (5 times as far in the editor with left Control held).
    void FixedUpdate() override;
    /// The push step, then the sideways step from the pointer's horizontal movement.
    void Update() override;
    /// A trigger on the "Finish" layer with a finish marker on it or above: the marker's `ON`.
    void OnTriggerEnter(engine::physics::Collider& other) override;
};
