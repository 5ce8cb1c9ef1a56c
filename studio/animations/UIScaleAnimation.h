#pragma once
/// Scales its element by `deltaScale` from the scale it had at creation (or up to it with `scaleToInitScale`),
/// eased by `animCurve` (linear without keys); a reversed run with a curve retraces the forward motion. The
/// family's full pattern; see UIAnimation.

#include "engine/core/Ref.h"
#include "engine/core/math/Curve.h"
#include "studio/animations/UIAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace Ardentix::Standard {

/// The settings of a scale animation, to copy them from one to another.
struct UIScaleAnimationInfo {
    bool useRealTime = true;
    float delayTime = 0.0f;
    float animTime = 0.0f;
    bool scaleToInitScale = false;
    engine::Vector3 deltaScale;
    engine::Curve animCurve;
};

class UIScaleAnimation : public UIAnimation {
public:
    /// Start `deltaScale` below the initial scale, so that the run ends at it (set in the scene).
    bool scaleToInitScale = false;
    engine::Vector3 deltaScale;
    engine::Curve animCurve;
    /// The local scale at creation.
    engine::Vector3 initScale = engine::Vector3::One();
    /// Its rectangle, at creation.
    engine::Ref<engine::ui::RectTransform> rectTrans;

    /// Takes `initScale` and `rectTrans`.
    void Awake() override;
    /// The six copyable settings.
    UIScaleAnimationInfo GetInfo() const;
    /// Copies the six settings (not `hideUntilDelay`, not `initScale`).
    void SetInfo(const UIScaleAnimationInfo& info);

    /// One run: the delay (forward runs with `hideUntilDelay` show zero scale meanwhile; then the initial scale),
    /// then from `initScale` (or the current scale with `fromCurState`) by `deltaScale`, ending exactly at the
    /// run's target. Deliberate: from the current state the delta is kept, so the run still ends at the target.
    engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) override;
    /// The local scale is within 0.00001 of `initScale`.
    bool CheckInitState() override;
};

} // namespace Ardentix::Standard
