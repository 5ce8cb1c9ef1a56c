/*
 * Slides an element by `deltaPos` relative to the position stored in Awake, so repeated runs do
 * not wander off. A run works out its start and target, waits for the delay, sets the position
 * each frame from the eased share of time, and finally sets the target itself before FinishRun.
 * The two-curve run enters through its own start method but shares StartRun, and with it the
 * handle, so either kind of run replaces the other.
 */
#include "studio/animations/UIMoveAnimation.h"

#include <cmath>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

namespace {
// The result scales the whole offset, so a curve that rises above 1 carries the element past its
// target for a while.
float Progress(const engine::Curve& curve, float linear) { return curve.IsEmpty() ? linear : curve.Evaluate(linear); }
} // namespace

void UIMoveAnimation::Awake() {
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());
    if (rectTrans) m_initPos = rectTrans->AnchoredPosition();
    m_initScale = Transform()->LocalScale();
}

void UIMoveAnimation::Init() {
    if (engine::ui::RectTransform* rect = rectTrans.Get()) rect->SetAnchoredPosition(m_initPos);
    Transform()->SetLocalScale(m_initScale);
}

void UIMoveAnimation::SetMoveDirection(bool moveToRight) {
    // Taking the absolute value first makes repeated calls harmless: an x of -30 becomes 30 for
    // right and stays -30 for left.
    deltaPos.x = moveToRight ? std::fabs(deltaPos.x) : -std::fabs(deltaPos.x);
}

void UIMoveAnimation::EndWithoutRect(const engine::Action<>& endAction) {
    // Nothing can move, but the run still ends as a finished one does, so whoever waits on it goes on.
    engine::Log::Warning("UIMoveAnimation: no rectangle on " + GameObject()->Name() + "; the run ends at once");
    FinishRun(endAction);
}

bool UIMoveAnimation::CheckInitState() {
    engine::ui::RectTransform* rect = rectTrans.Get();
    // Squared lengths are compared, which saves the square root: 0.00001 squared is about 1e-10.
    // Without a rectangle the answer is false.
    return rect && (rect->AnchoredPosition() - m_initPos).SqrMagnitude() < 9.9999994e-11f;
}

engine::Routine UIMoveAnimation::AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) {
    engine::ui::RectTransform* rect = rectTrans.Get();
    if (!rect) {
        EndWithoutRect(endAction);
        co_return;
    }
    // With an initial x of 100 and a `deltaPos` x of 30 the run goes from 100 to 130, or from 70
    // to 100 with `moveToInitPos`; reverse swaps the two ends.
    engine::Vector2 from = moveToInitPos ? m_initPos - deltaPos : m_initPos;
    engine::Vector2 to = from + deltaPos;
    engine::Vector2 delta = deltaPos;
    if (reverse) {
        std::swap(from, to);
        delta = delta * -1.0f;
    }
    if (fromCurState) from = rect->AnchoredPosition();
    rect->SetAnchoredPosition(from);

    if (delayTime != 0.0f) {
        if (!reverse && hideUntilDelay) HideForDelay();
        co_await DelayWait();
        // The hide is forgotten because the next line sets the scale. If the flag stayed set, a
        // later disable or new run would write the remembered scale over it.
        EndHide();
        Transform()->SetLocalScale(m_initScale);
    }

    float elapsed = 0.0f;
    while (elapsed < animTime) {
        rect->SetAnchoredPosition(from + delta * Progress(animCurve, elapsed / animTime));
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    // The loop ends without a step at full time, and a curve need not end at 1, so the target is
    // set here. With `animTime` 0 this is the whole motion.
    rect->SetAnchoredPosition(to);
    FinishRun(endAction);
}

void UIMoveAnimation::StartAnimationWithAdditionalCurve(bool xAxis, const engine::Curve& axisCurve,
                                                        engine::Action<> endAction) {
    engine::GameObject* own = GameObject();
    if (!own || !own->ActiveInHierarchy()) return;
    StartRun(TwoCurveRoutine(xAxis, axisCurve, std::move(endAction)));
}

// `axisCurve` is taken by value because the routine goes on after the caller has returned, when a
// reference could point to a curve that is gone.
engine::Routine UIMoveAnimation::TwoCurveRoutine(bool xAxis, engine::Curve axisCurve, engine::Action<> endAction) {
    engine::ui::RectTransform* rect = rectTrans.Get();
    if (!rect) {
        EndWithoutRect(endAction);
        co_return;
    }
    if (delayTime != 0.0f) {
        co_await DelayWait();
        Transform()->SetLocalScale(m_initScale);
    }
    // Read after the delay, unlike in AnimateRoutine, so a SetMoveDirection call made during the
    // delay still changes this run.
    const engine::Vector2 from = moveToInitPos ? m_initPos - deltaPos : m_initPos;
    const engine::Vector2 to = from + deltaPos;
    const engine::Vector2 delta = deltaPos;
    float elapsed = 0.0f;
    while (elapsed < animTime) {
        const float b = Progress(animCurve, elapsed / animTime);
        const float c = Progress(axisCurve, elapsed / animTime);
        // With `xAxis`, a `deltaPos` of (10, 20), b at 0.5 and c at 0.8, the offset from the start
        // is (8, 10).
        rect->SetAnchoredPosition(xAxis ? engine::Vector2{from.x + delta.x * c, from.y + delta.y * b}
                                        : engine::Vector2{from.x + delta.x * b, from.y + delta.y * c});
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    rect->SetAnchoredPosition(to);
    FinishRun(endAction);
}

SCOPESHOT_COMPONENT(UIMoveAnimation, UIAnimation) {
    type.Field("moveToInitPos", &UIMoveAnimation::moveToInitPos);
    type.Field("deltaPos", &UIMoveAnimation::deltaPos);
    type.Field("animCurve", &UIMoveAnimation::animCurve);
    type.Method("Init", &UIMoveAnimation::Init);
    type.Method("SetMoveDirection", &UIMoveAnimation::SetMoveDirection);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
