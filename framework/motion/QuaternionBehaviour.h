#pragma once
/// Tweens the local rotation from `qFrom` to `qTo` in scaled time, without delay or end callback. Created
/// disabled; `ON` starts it; at the end it lands exactly on `qTo` and disables itself.

#include "engine/core/math/Quaternion.h"
#include "framework/shell/TransformBehaviour.h"

class QuaternionBehaviour : public TransformBehaviour {
public:
    /// Start local rotation.
    engine::Quaternion qFrom;
    /// Target local rotation.
    engine::Quaternion qTo;
    /// Progress 0..1.
    float fTime = 0.0f;
    /// Progress per second (1 / duration).
    float fSpeed = 1.0f;
    /// Ease exponent.
    float fPower = 2.0f;

    /// The chain's creation step, then the component disables itself.
    void Awake() override;
    /// One step of the blend while enabled.
    void Update() override;

    /// Tweens from the current local rotation to `target`; a positive duration sets the speed, otherwise the speed
    /// stays.
    void ON(const engine::Quaternion& target, float duration);
};
