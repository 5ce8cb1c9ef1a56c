/*
 * Moves a local position in two separate ways. A component run works out its end points from the
 * current position, sits through the optional delay, then writes one position per frame and passes
 * the end action to FinishRun. The static tween needs no instance of the class: StartMove checks
 * its arguments and gives a free coroutine to SafeStartCoroutine. Both set the exact end position
 * after their loop, because the last pass normally stops short of full progress.
 */
#include "studio/transform/SimpleMoveAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"

namespace Ardentix::Standard {

namespace {

engine::Routine MoveTween(engine::Ref<engine::Transform> target, engine::Vector3 destPos, float maxTime,
                          engine::Curve curve, engine::Action<> endAction) {
    // The reference is tested again after each wait as well. A target lost midway ends the tween
    // without calling endAction.
    if (!target) co_return;
    const engine::Vector3 start = target->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < maxTime) {
        float t = elapsed / maxTime;
        if (!curve.IsEmpty()) t = curve.Evaluate(t);
        // Clamping comes after the curve, so easing that overshoots 1 is cut flat at destPos here,
        // while AnimateRoutine lets it overshoot.
        target->SetLocalPosition(start + (destPos - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame();
        if (!target) co_return;
        // Deliberate: the tween always counts game time.
        elapsed += engine::Time::DeltaTime();
    }
    target->SetLocalPosition(destPos);
    if (endAction) endAction();
}

} // namespace

engine::Routine SimpleMoveAnimation::AnimateRoutine(bool reverse, engine::Action<> endAction) {
    engine::Transform* t = trans.Get();
    if (!t) co_return;
    engine::Vector3 from = t->LocalPosition();
    // With x = 10 and DeltaPos.x = 4, a forward run goes 10 to 14, or 6 to 10 with this flag.
    // Reversed, the same ends are swapped: 14 to 10, or 10 to 6.
    if (MoveToInitPos) from = from - DeltaPos;
    engine::Vector3 to = from + DeltaPos;
    engine::Vector3 delta = DeltaPos;
    if (reverse) {
        std::swap(from, to);
        delta = delta * -1.0f;
    }
    fromPos = from;
    toPos = to;
    curDeltaPos = delta;
    t->SetLocalPosition(from);

    if (DelayTime != 0.0f) {
        if (!reverse && HideUntilDelay) HideForDelay();
        co_await DelayWait();
        RevealAfterDelay();
    }

    float elapsed = 0.0f;
    while (elapsed < AnimTime) {
        const float linear = elapsed / AnimTime;
        const float p = AnimCurve.IsEmpty() ? linear : AnimCurve.Evaluate(linear);
        t->SetLocalPosition(from + delta * p);
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    t->SetLocalPosition(to);
    FinishRun(endAction);
}

void SimpleMoveAnimation::StartMove(engine::Component* executor, engine::Component* target,
                                    engine::RoutineHandle& routine, const engine::Vector3& destPos, float maxTime,
                                    const engine::Curve* curve, engine::Action<> endAction) {
    if (!executor || !target || !target->Transform()) {
        engine::Log::Warning(std::string("SimpleMoveAnimation.StartMove: missing ") +
                             (!executor ? "executor" : "target") + "; nothing moves");
        return;
    }
    // A null curve becomes an empty one, which the tween reads as linear.
    MonoBehaviourExtensions::SafeStartCoroutine(
        executor, routine,
        MoveTween(target->Transform(), destPos, maxTime, curve ? *curve : engine::Curve(), std::move(endAction)));
}

SCOPESHOT_COMPONENT(SimpleMoveAnimation, SimpleAnimation) {
    type.Field("MoveToInitPos", &SimpleMoveAnimation::MoveToInitPos);
    type.Field("DeltaPos", &SimpleMoveAnimation::DeltaPos);
    type.Field("AnimCurve", &SimpleMoveAnimation::AnimCurve);
}

} // namespace Ardentix::Standard
