#pragma once
/// Tweens the orthographic size of the camera on its object or below it. Deliberate: the exponent applies twice, as
/// in the scale tween.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/motion/MotionBehaviour.h"

class CameraSizeBehaviour : public MotionBehaviour {
public:
    /// Orthographic size at the start.
    float fFrom = 0.0f;
    /// Orthographic size at the end.
    float fTo = 0.0f;

    /// The tween's creation step, then the first camera on the object or its active descendants.
    void Awake() override;

    /// Tweens from the current orthographic size to `size` (`Play` with the other arguments; -1 keeps a value).
    /// Logged and ignored without a camera.
    void ON(float size, float duration, float power, float delay, MotionEndAction action);

protected:
    /// Size = fFrom + sin(p' x pi/2) clamped to 0..1 x (fTo - fFrom), p' = p^fPower unless the power is 1 or 0.
    void Apply(float progress) override;

    engine::Ref<engine::render::Camera> m_camera;
};
