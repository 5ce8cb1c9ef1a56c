/*
 * Moves the element's local scale in a straight line between two end points that each run works
 * out from the settings and the scale recorded in Awake. The end points are fixed once the delay
 * is over, so a later SetInfo does not move them. The loop rereads animTime and animCurve each
 * frame.
 */
#include "studio/animations/UIScaleAnimation.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

void UIScaleAnimation::Awake() {
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());
    initScale = Transform()->LocalScale();
}

UIScaleAnimationInfo UIScaleAnimation::GetInfo() const {
    return {useRealTime, delayTime, animTime, scaleToInitScale, deltaScale, animCurve};
}

void UIScaleAnimation::SetInfo(const UIScaleAnimationInfo& info) {
    useRealTime = info.useRealTime;
    delayTime = info.delayTime;
    animTime = info.animTime;
    scaleToInitScale = info.scaleToInitScale;
    deltaScale = info.deltaScale;
    animCurve = info.animCurve;
}

bool UIScaleAnimation::CheckInitState() {
    return (Transform()->LocalScale() - initScale).SqrMagnitude() < 9.9999994e-11f;
}

engine::Routine UIScaleAnimation::AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) {
    engine::Transform* t = Transform();
    if (delayTime != 0.0f) {
        if (!reverse && hideUntilDelay) HideForDelay();
        co_await DelayWait();
        EndHide();
        // After a delay, fromCurState therefore finds initScale as the current scale.
        t->SetLocalScale(initScale);
    }
    engine::Vector3 delta = deltaScale;
    // With an initial scale of 1 and a delta of 0.2, the run goes from 0.8 to 1 with
    // scaleToInitScale, otherwise from 1 to 1.2.
    engine::Vector3 from = scaleToInitScale ? initScale - deltaScale : initScale;
    engine::Vector3 to = from + delta;
    if (reverse) {
        std::swap(from, to);
        delta = delta * -1.0f;
    }
    if (fromCurState) from = t->LocalScale();

    float elapsed = 0.0f;
    while (elapsed < animTime) {
        float p = elapsed / animTime;
        // Reversed, 0.05 s into 0.2 s, the curve is read at 0.75, the forward run's point with
        // 0.05 s left.
        if (!animCurve.IsEmpty())
            p = reverse ? 1.0f - animCurve.Evaluate((animTime - elapsed) / animTime) : animCurve.Evaluate(p);
        t->SetLocalScale(from + delta * p);
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    t->SetLocalScale(to);
    FinishRun(endAction);
}

SCOPESHOT_COMPONENT(UIScaleAnimation, UIAnimation) {
    type.Field("scaleToInitScale", &UIScaleAnimation::scaleToInitScale);
    type.Field("deltaScale", &UIScaleAnimation::deltaScale);
    type.Field("animCurve", &UIScaleAnimation::animCurve);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
