#pragma once
/// A humanoid target that stands animated on kinematic bodies and, on death, turns grey and falls as a ragdoll.

#include "gameplay/characters/CharacterBehaviourBase.h"

class CharacterBehaviour : public CharacterBehaviourBase {
public:
    /// Walking speed in units per second (read by the computer control).
    float fSpeed = 1.0f;
    /// Whether the water splash may still play.
    bool allowSplash = true;

    /// Runs once: the humanoid's initialisation; then every body kinematic and, but for the player, every body's
    /// collider off (the hit box is what the shot hits while the figure stands).
    void Awake() override;
    /// The water splash, and the "Death" animation of a character touching another target.
    void Update() override;
    /// The base hook, then the ragdoll on.
    void OnRagdoll() override;
    /// The delayed destruction and ragdoll, the counter refresh, then the grey-out.
    void OnDeath() override;

    /// On: animation off, bodies dynamic, body colliders on (but for the player); off: the reverse.
    void SetRagdoll(bool on);
    /// A ray from one unit above along gravity, two units long, hits the "Default" layer.
    bool IsGrounded();

private:
    bool IsThePlayer() const;
};
