/*
 * Turns an object by Euler angles or by quaternion. The spin and the turn to given angles are
 * component runs: both begin at initAngles rather than at the current rotation, share the delay
 * steps and end through FinishRun. StartRotate instead runs a free coroutine on an executor and
 * blends quaternions from the rotation the target has at that moment.
 */
#include "studio/transform/SimpleRotateAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "engine/core/math/Curve.h"

namespace Ardentix::Standard {

namespace {

engine::Routine RotateTween(engine::Ref<engine::Transform> target, engine::Quaternion destRot, float maxTime,
                            engine::Curve curve, engine::Action<> endAction) {
    if (!target) co_return;
    const engine::Quaternion start = target->LocalRotation();
    float elapsed = 0.0f;
    while (elapsed < maxTime) {
        float t = elapsed / maxTime;
        if (!curve.IsEmpty()) t = curve.Evaluate(t);
        target->SetLocalRotation(engine::Quaternion::Lerp(start, destRot, std::clamp(t, 0.0f, 1.0f)));
        co_await engine::Wait::NextFrame();
        // The target may have gone during the wait; the tween then ends and endAction is not
        // called.
        if (!target) co_return;
        // Deliberate: the tween always counts game time.
        elapsed += engine::Time::DeltaTime();
    }
    target->SetLocalRotation(destRot);
    if (endAction) endAction();
}

} // namespace

// Both the spin and the turn start from the angles stored here, so rotation applied to the object
// later does not shift their starting point.
void SimpleRotateAnimation::Awake() {
    SimpleAnimation::Awake();
    if (engine::Transform* t = trans.Get()) initAngles = t->LocalEulerAngles();
}

// The transform is not touched. A spin past its delay has already copied initAngles, so new angles
// wait for the next run, while new speeds apply from its next frame.
void SimpleRotateAnimation::Init(const engine::Vector3& angles, const engine::Vector3& speeds) {
    initAngles = angles;
    RotateSpeeds = speeds;
}

engine::Routine SimpleRotateAnimation::AnimateRoutine(bool /*reverse*/, engine::Action<> endAction) {
    engine::Transform* t = trans.Get();
    if (!t) co_return;
    if (DelayTime != 0.0f) {
        if (HideUntilDelay) HideForDelay();
        co_await DelayWait();
        RevealAfterDelay();
    }
    // The angles add up in this local copy, so initAngles stays unchanged and the next spin starts
    // from the same place.
    engine::Vector3 angles = initAngles;
    float elapsed = 0.0f;
    // Deliberate: a timed spin stops where it is, without snapping to a final angle.
    while (!(AnimTime != 0.0f && elapsed >= AnimTime)) {
        // The step comes before the wait, so the first frame already turns. With AnimTime 0.25 and
        // frames of 0.1 s, passes run at elapsed 0, 0.1 and 0.2, which makes three steps.
        const float dt = FrameTime();
        angles = angles + RotateSpeeds * dt;
        t->SetLocalEulerAngles(angles);
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    FinishRun(endAction);
}

void SimpleRotateAnimation::StartAnimation(const engine::Vector3& endAngles, engine::Action<> endAction) {
    engine::GameObject* own = GameObject();
    // On an inactive object nothing starts and endAction is dropped without being called.
    if (!own || !own->ActiveInHierarchy()) return;
    StartRun(TurnRoutine(endAngles, std::move(endAction)));
}

engine::Routine SimpleRotateAnimation::TurnRoutine(engine::Vector3 endAngles, engine::Action<> endAction) {
    engine::Transform* t = trans.Get();
    if (!t) co_return;
    if (DelayTime != 0.0f) {
        if (HideUntilDelay) HideForDelay();
        co_await DelayWait();
        RevealAfterDelay();
    }
    // Deliberate: the turn starts from the angles at creation and blends each component without wrapping.
    const engine::Vector3 start = initAngles;
    float elapsed = 0.0f;
    // Unlike the spin, an AnimTime of 0 does not run forever here: the loop is skipped and
    // endAngles is set at once.
    while (elapsed < AnimTime) {
        // Each component takes the numeric path: from 350 to 10 it passes 180 at half time instead
        // of crossing 360.
        t->SetLocalEulerAngles(start + (endAngles - start) * std::clamp(elapsed / AnimTime, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    t->SetLocalEulerAngles(endAngles);
    FinishRun(endAction);
}

void SimpleRotateAnimation::StartRotate(engine::Component* executor, engine::Component* target,
                                        engine::RoutineHandle& routine, const engine::Quaternion& destRot,
                                        float maxTime, const engine::Curve* curve, engine::Action<> endAction) {
    if (!executor || !target || !target->Transform()) {
        engine::Log::Warning(std::string("SimpleRotateAnimation.StartRotate: missing ") +
                             (!executor ? "executor" : "target") + "; nothing turns");
        return;
    }
    MonoBehaviourExtensions::SafeStartCoroutine(
        executor, routine,
        RotateTween(target->Transform(), destRot, maxTime, curve ? *curve : engine::Curve(), std::move(endAction)));
}

SCOPESHOT_COMPONENT(SimpleRotateAnimation, SimpleAnimation) {
    type.Field("RotateSpeeds", &SimpleRotateAnimation::RotateSpeeds);
    type.Field("initAngles", &SimpleRotateAnimation::initAngles);
}

} // namespace Ardentix::Standard
