#pragma once
/// Tweens the local rotation from `qFrom` to `qTo` after an optional delay, in scaled time. Unlike the other tweens it
/// is created enabled and disables itself at its start only when no target was given before (`qTo` still four
/// zeros).

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class RotationBehaviour : public TransformBehaviour {
public:
    /// Start local rotation.
    engine::Quaternion qFrom;
    /// Target local rotation; four zeros mark a tween without target.
    engine::Quaternion qTo{0.0f, 0.0f, 0.0f, 0.0f};
    /// Progress 0..1.
    float fTime = 0.0f;
    /// Progress per second (1 / duration).
    float fSpeed = 1.0f;
    /// Ease exponent.
    float fPower = 2.0f;
    /// Seconds still to wait before the blend advances.
    float fDelay = 0.0f;

    /// Disables the component while `qTo` is still unset.
    void Start() override;
    /// One step of delay or blend while enabled.
    void Update() override;

    /// Duration and delay both 0 or less: the local rotation becomes `target` at once. Otherwise tweens from the
    /// current local rotation after `delay`; a positive duration sets the speed, otherwise the speed stays.
    void ON(const engine::Quaternion& target, float duration, float delay);
    /// `ON` with the rotation of Euler angles in degrees and no delay.
    void ON(const engine::Vector3& euler, float duration);
    /// Disables the component.
    void OFF();
    /// Sets the enabled state only when it differs.
    void SetEnabled(bool enabled);
};
