#pragma once
/// Moves its element's anchored position by `deltaPos` from the position it had at creation (or up to it with
/// `moveToInitPos`), eased by `animCurve` (linear without keys; not mirrored in reverse, deliberately). Also a
/// two-curve run that eases one axis by a second curve.

#include "engine/core/Ref.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector2.h"
#include "studio/animations/UIAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace Ardentix::Standard {

class UIMoveAnimation : public UIAnimation {
public:
    /// Start `deltaPos` before the initial position, so that the run ends at it (set in the scene).
    bool moveToInitPos = false;
    engine::Vector2 deltaPos;
    engine::Curve animCurve;
    /// Its rectangle, at creation.
    engine::Ref<engine::ui::RectTransform> rectTrans;

    /// The anchored position at creation.
    engine::Vector2 InitPos() const { return m_initPos; }
    /// The local scale at creation.
    engine::Vector3 InitScale() const { return m_initScale; }

    /// Takes `rectTrans`, `InitPos` and `InitScale`.
    void Awake() override;
    /// Puts the element back at `InitPos` and `InitScale`.
    void Init();
    /// The x of `deltaPos` becomes its absolute value, negated unless `moveToRight`.
    void SetMoveDirection(bool moveToRight);
    /// Under the rules of StartAnimation: a forward run whose x (`xAxis`) or y follows `axisCurve` and the other
    /// axis `animCurve` (each linear without keys); the delay hides nothing; the position is not set before the
    /// first frame.
    void StartAnimationWithAdditionalCurve(bool xAxis, const engine::Curve& axisCurve, engine::Action<> endAction);

    /// One run: the position is set to its start at once; then the delay (forward runs with `hideUntilDelay` show
    /// zero scale meanwhile; then `InitScale`), then the motion, ending exactly at the run's target.
    engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) override;
    /// The anchored position is within 0.00001 of `InitPos`.
    bool CheckInitState() override;

private:
    engine::Routine TwoCurveRoutine(bool xAxis, engine::Curve axisCurve, engine::Action<> endAction);
    void EndWithoutRect(const engine::Action<>& endAction);
    engine::Vector2 m_initPos;
    engine::Vector3 m_initScale = engine::Vector3::One();
};

} // namespace Ardentix::Standard
