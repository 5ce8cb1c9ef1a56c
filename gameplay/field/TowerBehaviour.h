#pragma once
/// The ball tower of the arena: every `fInterval` seconds it tries to launch one ball at a random living host, while
/// the stage plays or after it has failed, and never while a ball exists.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/shell/TransformBehaviour.h"

class TowerBehaviour : public TransformBehaviour {
public:
    /// The ball template to launch (set in the scene).
    engine::Ref<engine::GameObject> m_sample;
    /// Seconds between launch attempts (set in the scene); 0 tries every frame.
    float fInterval = 0.0f;
    /// Seconds left until the next attempt.
    float fTimer = 0.0f;

    /// The first frame: the timer takes the interval.
    void Start() override;
    /// Counts the timer down; at 0 or below tries a launch and adds the interval.
    void Update() override;

    /// With a playing or failed stage, at least one host and no ball: up to 100 random picks of the registry; the
    /// first living pick gets a ball copied at the tower, turned to the host's aim point and sent at it.
    void LaunchBall();

private:
    bool m_saidNoBall = false;
};
