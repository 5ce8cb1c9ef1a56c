/*
 * Wraps waits, delayed calls and condition checks in routines that run on an owner component. The
 * public methods check their arguments and start a routine; the builder methods only return one,
 * so a caller can start it elsewhere. Tracked starts all pass through SafeStartCoroutine, which
 * keeps at most one routine per variable. Callbacks are moved into the routine, because it
 * outlives the call that started it.
 */
#include "studio/extensions/MonoBehaviourExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

namespace {

bool HasOwner(const engine::Component* owner, const char* operation) {
    if (owner) return true;
    engine::Log::Warning(std::string("MonoBehaviourExtensions.") + operation + ": no owner component");
    return false;
}

const engine::Wait& DelayWait(float delayTime, bool useRealTime) {
    return useRealTime ? TimeExtensions::WaitForSecondsRealtime(delayTime) : TimeExtensions::WaitForSeconds(delayTime);
}

// The target is held as a Ref, taken by value so that it lives in the routine during the wait; it
// is tested only afterwards, since the object may be gone by then.
engine::Routine ActiveRoutine(engine::Ref<engine::GameObject> target, bool value, float delayTime, bool useRealTime) {
    co_await DelayWait(delayTime, useRealTime);
    if (target) target->SetActive(value);
}

} // namespace

void MonoBehaviourExtensions::SafeStartCoroutine(engine::Component* owner, engine::RoutineHandle& routineVariable,
                                                 engine::Routine routine) {
    if (!HasOwner(owner, "SafeStartCoroutine")) return;
    // The old routine is stopped before the variable is overwritten, because the variable holds
    // the handle needed to stop it.
    if (!routineVariable.IsEmpty()) owner->StopRoutine(routineVariable);
    routineVariable = owner->StartRoutine(std::move(routine));
}

void MonoBehaviourExtensions::SafeStopCoroutine(engine::Component* owner, engine::RoutineHandle& routineVariable) {
    // A null owner skips the stop and is not logged; the variable is emptied either way.
    if (!routineVariable.IsEmpty() && owner) owner->StopRoutine(routineVariable);
    routineVariable = {};
}

void MonoBehaviourExtensions::DelayExecute(engine::Component* owner, float delayTime,
                                           engine::Action<> executionFunction, bool useRealTime) {
    if (!HasOwner(owner, "DelayExecute")) return;
    owner->StartRoutine(DelayExecuteRoutine(delayTime, std::move(executionFunction), useRealTime));
}

void MonoBehaviourExtensions::SafeDelayExecute(engine::Component* owner, engine::RoutineHandle& routineVariable,
                                               float delayTime, engine::Action<> action, bool useRealTime) {
    // A null owner is logged by SafeStartCoroutine, under that method's name.
    SafeStartCoroutine(owner, routineVariable, DelayExecuteRoutine(delayTime, std::move(action), useRealTime));
}

engine::Routine MonoBehaviourExtensions::DelayExecuteRoutine(float delayTime, engine::Action<> executionFunction,
                                                             bool useRealTime) {
    co_await DelayWait(delayTime, useRealTime);
    executionFunction();
}

void MonoBehaviourExtensions::SafeExecute(engine::Component* owner, engine::Action<> executionFunction,
                                          std::function<bool()> checkConditionFunction,
                                          engine::Action<> timeOutFunction, float timeOutTime) {
    if (!HasOwner(owner, "SafeExecute")) return;
    if (!checkConditionFunction) {
        engine::Log::Warning("MonoBehaviourExtensions.SafeExecute: no condition function");
        return;
    }
    owner->StartRoutine(SafeExecuteRoutine(std::move(executionFunction), std::move(checkConditionFunction),
                                           std::move(timeOutFunction), timeOutTime));
}

engine::Routine MonoBehaviourExtensions::SafeExecuteRoutine(engine::Action<> executionFunction,
                                                            std::function<bool()> checkConditionFunction,
                                                            engine::Action<> timeOutFunction, float timeOutTime) {
    // Repeats SafeExecute's check because this builder can be called directly, and calling an
    // empty std::function throws.
    if (!checkConditionFunction) co_return;
    float elapsed = 0.0f;
    bool result = checkConditionFunction();
    while (true) {
        // The condition is tested before the time-out, so a condition that held at the last
        // reading wins even if the time has run out.
        if (result) {
            executionFunction();
            co_return;
        }
        // The comparison is strict: with a limit of 1 s and frames of 0.5 s, an elapsed time of
        // 1.0 still waits one more frame, and the time-out comes at 1.5. A negative limit times
        // out at once if the first reading is false.
        if (elapsed > timeOutTime) break;
        // Deliberate: the condition read here decides only after the next frame, so a condition that turns true is
        // acted on one frame later (and the first frame evaluates twice).
        result = checkConditionFunction();
        co_await TimeExtensions::WaitForNextFrame();
        // A time-out of 0 never counts time, so it waits for the condition without limit.
        if (timeOutTime != 0.0f) elapsed += engine::Time::UnscaledDeltaTime();
    }
    timeOutFunction();
}

void MonoBehaviourExtensions::HandleActive(engine::Component* owner, engine::GameObject* target, bool value,
                                           float delayTime, bool useRealTime) {
    // Only the delayed path needs an owner. There a null target is not logged; ActiveRoutine just
    // skips it after the wait.
    if (delayTime != 0.0f) {
        if (!HasOwner(owner, "HandleActive")) return;
        owner->StartRoutine(HandleActiveRoutine(target, value, delayTime, useRealTime));
        return;
    }
    if (!target) {
        engine::Log::Warning("MonoBehaviourExtensions.HandleActive: no target object");
        return;
    }
    target->SetActive(value);
}

// An ordinary function, not a coroutine, so the raw pointer is wrapped in a Ref as soon as it is
// called, before any wait begins.
engine::Routine MonoBehaviourExtensions::HandleActiveRoutine(engine::GameObject* target, bool value, float delayTime,
                                                             bool useRealTime) {
    return ActiveRoutine(engine::Ref<engine::GameObject>(target), value, delayTime, useRealTime);
}

engine::Routine MonoBehaviourExtensions::HandleActiveRoutine(engine::Component* /*owner*/, engine::GameObject* target,
                                                             bool value, float delayTime, bool useRealTime) {
    return HandleActiveRoutine(target, value, delayTime, useRealTime);
}

} // namespace Ardentix::Standard
