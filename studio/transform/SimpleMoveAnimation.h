#pragma once
/// Moves its object's local position by `DeltaPos` over `AnimTime`, eased by `AnimCurve` (linear without keys).
/// A run starts where the object stands (or `DeltaPos` before it with `MoveToInitPos`, so that it ends there).
/// Also offers `StartMove`, a position tween of any target run on any component.

#include "engine/core/math/Curve.h"
#include "studio/transform/SimpleAnimation.h"

namespace Ardentix::Standard {

class SimpleMoveAnimation : public SimpleAnimation {
public:
    /// Start `DeltaPos` before the current position, so the run ends where the object stands (set in the scene).
    bool MoveToInitPos = false;
    /// The movement of one run, local units (set in the scene).
    engine::Vector3 DeltaPos;
    /// The easing of the progress; no keys: linear (set in the scene).
    engine::Curve AnimCurve;
    /// From, to and delta of the current run.
    engine::Vector3 fromPos;
    engine::Vector3 toPos;
    engine::Vector3 curDeltaPos;

    /// One run: the position is set to its start at once, then the delay (forward runs with `HideUntilDelay`
    /// show zero scale meanwhile), then the motion; the curve is not mirrored for reversed runs.
    engine::Routine AnimateRoutine(bool reverse, engine::Action<> endAction) override;

    /// Runs on `executor` (replacing the routine in `routine`) a tween of `target`'s local position from where it is
    /// to `destPos` over `maxTime` seconds of game time, eased by `curve` when given, then calls `endAction`.
    /// `maxTime` <= 0 places the target at once. A missing executor or target is logged and nothing runs.
    static void StartMove(engine::Component* executor, engine::Component* target, engine::RoutineHandle& routine,
                          const engine::Vector3& destPos, float maxTime, const engine::Curve* curve,
                          engine::Action<> endAction);
};

} // namespace Ardentix::Standard
