#pragma once
/// Tweens the local scale from `vFrom` to `vTo`.

#include "engine/core/math/Vector3.h"
#include "framework/motion/MotionBehaviour.h"

class ScaleBehaviour : public MotionBehaviour {
public:
    /// Start local scale.
    engine::Vector3 vFrom;
    /// Target local scale.
    engine::Vector3 vTo;

    /// Tweens from the current local scale to `target` (`Play` with the other arguments; -1 keeps a value).
    void ON(const engine::Vector3& target, float duration, float power, float delay, MotionEndAction action);

protected:
    /// Local scale = vFrom + (vTo - vFrom) x sin(p^fPower x pi/2) clamped to 0..1 (sin(p x pi/2) for power 1).
    void Apply(float progress) override;
};
