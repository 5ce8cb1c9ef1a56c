/*
 * Animates local scale by a fixed difference, with an optional delay first. The end points are
 * settled before the delay, and the loop then writes one scale per frame until the exact target is
 * set and FinishRun gets the end action.
 */
#include "studio/transform/SimpleScaleAnimation.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace Ardentix::Standard {

engine::Routine SimpleScaleAnimation::AnimateRoutine(bool reverse, engine::Action<> endAction) {
    engine::Transform* t = trans.Get();
    if (!t) co_return;
    // Read before HideForDelay, which changes the visible scale; reading it later would take the
    // hidden scale as the base.
    engine::Vector3 from = t->LocalScale();
    if (ScaleToInitScale) from = from - DeltaScale;
    engine::Vector3 to = from + DeltaScale;
    engine::Vector3 delta = DeltaScale;
    if (reverse) {
        std::swap(from, to);
        delta = delta * -1.0f;
    }

    if (DelayTime != 0.0f) {
        if (!reverse && HideUntilDelay) HideForDelay();
        co_await DelayWait();
        RevealAfterDelay();
        t->SetLocalScale(from);
    }

    float elapsed = 0.0f;
    while (elapsed < AnimTime) {
        float p = elapsed / AnimTime;
        // The reversed curve is mirrored. With AnimTime 2 and elapsed 0.5 it is read at 0.75; a
        // value of 0.9 there gives p = 0.1, the scale the forward run has at 1.5.
        if (!AnimCurve.IsEmpty())
            p = reverse ? 1.0f - AnimCurve.Evaluate((AnimTime - elapsed) / AnimTime) : AnimCurve.Evaluate(p);
        t->SetLocalScale(from + delta * p);
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    t->SetLocalScale(to);
    FinishRun(endAction);
}

SCOPESHOT_COMPONENT(SimpleScaleAnimation, SimpleAnimation) {
    type.Field("ScaleToInitScale", &SimpleScaleAnimation::ScaleToInitScale);
    type.Field("DeltaScale", &SimpleScaleAnimation::DeltaScale);
    type.Field("AnimCurve", &SimpleScaleAnimation::AnimCurve);
}

} // namespace Ardentix::Standard
