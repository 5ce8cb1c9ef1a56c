#pragma once
/// Turns its element about z at `rotateSpeed` degrees per second of real time, from the angle it had at creation;
/// with `animTime` 0 for ever, otherwise until `animTime` has passed, when the angle is set to `animTime` ×
/// `rotateSpeed` (an absolute angle, deliberately not added to the start). Reverse is not used; every run with a
/// delay and `hideUntilDelay` hides the element meanwhile.

#include "engine/core/Ref.h"
#include "studio/animations/UIAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace Ardentix::Standard {

class UIRotateAnimation : public UIAnimation {
public:
    float rotateSpeed = 0.0f;
    /// Its rectangle, at creation.
    engine::Ref<engine::ui::RectTransform> rectTrans;
    /// The local z angle at creation.
    float initAngleZ = 0.0f;

    /// Takes `rectTrans` and `initAngleZ`.
    void Awake() override;
    /// One run: the delay (the scale before it comes back after it), then the turn from `initAngleZ` (or the current
    /// angle with `fromCurState`).
    engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) override;
    /// The local z angle equals `initAngleZ` exactly.
    bool CheckInitState() override;
};

} // namespace Ardentix::Standard
