#pragma once
/// Turns its object's local Euler angles: an endless (or `AnimTime` long) spin at `RotateSpeeds` from the angles it
/// had at creation, or a turn to given angles. Also offers `StartRotate`, a rotation tween of any target run on any
/// component.

#include "engine/core/math/Quaternion.h"
#include "studio/transform/SimpleAnimation.h"

namespace engine {
class Curve;
}

namespace Ardentix::Standard {

class SimpleRotateAnimation : public SimpleAnimation {
public:
    /// Degrees per second about x, y and z (set in the scene).
    engine::Vector3 RotateSpeeds;
    /// The local Euler angles at creation; changed only by `Init`.
    engine::Vector3 initAngles;

    /// The base's creation step, then `initAngles` = the local Euler angles.
    void Awake() override;
    /// Sets both fields.
    void Init(const engine::Vector3& initAngles, const engine::Vector3& rotateSpeeds);
    /// The spin (reverse is not used): from `initAngles`, `RotateSpeeds` × frame time each frame; with `AnimTime`
    /// 0 it never ends, else it stops after `AnimTime` where it is (no final setting), then the end action.
    engine::Routine AnimateRoutine(bool reverse, engine::Action<> endAction) override;
    /// Under the rules of StartAnimation: turns from `initAngles` (not the current angles) to `endAngles` over
    /// `AnimTime`, each Euler component on its own, then sets `endAngles` and calls `endAction`.
    void StartAnimation(const engine::Vector3& endAngles, engine::Action<> endAction);
    using SimpleAnimation::StartAnimation;

    /// Runs on `executor` (replacing the routine in `routine`) a tween of `target`'s local rotation from where it is
    /// to `destRot` over `maxTime` seconds of game time (normalised blend, eased by `curve` when given), then calls
    /// `endAction`. `maxTime` <= 0 sets it at once. A missing executor or target is logged and nothing runs.
    static void StartRotate(engine::Component* executor, engine::Component* target, engine::RoutineHandle& routine,
                            const engine::Quaternion& destRot, float maxTime, const engine::Curve* curve,
                            engine::Action<> endAction);

private:
    engine::Routine TurnRoutine(engine::Vector3 endAngles, engine::Action<> endAction);
};

} // namespace Ardentix::Standard
