#pragma once
/// Tweens the anchored position of the object's interface rectangle from `vFrom` to `vTo` (z always 0).

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/motion/MotionBehaviour.h"

class AnchoredTranslateBehaviour : public MotionBehaviour {
public:
    /// Start anchored position (z 0).
    engine::Vector3 vFrom;
    /// Target anchored position (z 0).
    engine::Vector3 vTo;

    /// The tween's creation step, then caches the own transform when it is an interface rectangle.
    void Awake() override;

    /// Tweens from the current anchored position to `target` with end action `NOTHING`; -1 keeps a value. Logs once
    /// and does nothing on an object without an interface rectangle.
    void ON(const engine::Vector2& target, float duration, float power, float delay);

protected:
    /// Anchored position = (vFrom + (vTo - vFrom) x sin(p^fPower x pi/2) clamped to 0..1), x and y.
    void Apply(float progress) override;

    engine::Ref<engine::ui::RectTransform> m_rectTransform;

private:
    engine::ui::RectTransform* Rect();
    bool m_missingLogged = false;
};
