#pragma once
/// Scales its object's local scale by `DeltaScale` over `AnimTime`, eased by `AnimCurve` (linear without keys). A
/// run starts from the scale the object has (or `DeltaScale` below it with `ScaleToInitScale`, so that it ends
/// there); a reversed run with a curve retraces the forward motion.

#include "engine/core/math/Curve.h"
#include "studio/transform/SimpleAnimation.h"

namespace Ardentix::Standard {

class SimpleScaleAnimation : public SimpleAnimation {
public:
    /// Start `DeltaScale` below the current scale, so the run ends at it (set in the scene).
    bool ScaleToInitScale = false;
    /// The change of one run (set in the scene).
    engine::Vector3 DeltaScale;
    /// The easing of the progress; no keys: linear (set in the scene).
    engine::Curve AnimCurve;

    /// One run: the delay (forward runs with `HideUntilDelay` show zero scale meanwhile; the scale is set to the
    /// start when it ends), then the scaling; at the end the scale is exactly the run's target.
    engine::Routine AnimateRoutine(bool reverse, engine::Action<> endAction) override;
};

} // namespace Ardentix::Standard
