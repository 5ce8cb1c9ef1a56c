#pragma once
/// Timed-routine helpers for components: start and stop routines through a routine variable so that no second copy
/// keeps running, call an action after a delay, call an action once a condition holds (with a time-out), and show or
/// hide an object after a delay. Every operation takes the component that owns the routine first; a missing owner is
/// logged and nothing starts.

#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Ardentix::Standard {

class MonoBehaviourExtensions {
public:
    /// Stops the routine the variable holds (if any) on `owner`, then starts `routine` there and keeps it in the
    /// variable. A finished or empty variable is fine.
    static void SafeStartCoroutine(engine::Component* owner, engine::RoutineHandle& routineVariable,
                                   engine::Routine routine);
    /// Stops the routine the variable holds (if any) on `owner` and empties the variable.
    static void SafeStopCoroutine(engine::Component* owner, engine::RoutineHandle& routineVariable);

    /// Calls `executionFunction` (may be empty) after `delayTime` seconds, real or scaled; always on a later frame,
    /// even for 0. Untracked: only stopping all of the owner's routines cancels it.
    static void DelayExecute(engine::Component* owner, float delayTime, engine::Action<> executionFunction,
                             bool useRealTime = false);
    /// As `DelayExecute`, kept in the variable: a pending delayed call of the same variable is cancelled and replaced.
    static void SafeDelayExecute(engine::Component* owner, engine::RoutineHandle& routineVariable, float delayTime,
                                 engine::Action<> action, bool useRealTime = false);
    /// Builds (does not start) the delay routine: one wait of `delayTime`, then the call.
    static engine::Routine DelayExecuteRoutine(float delayTime, engine::Action<> executionFunction, bool useRealTime);

    /// Starts the condition routine: `executionFunction` once `checkConditionFunction` holds; `timeOutFunction` (may be
    /// empty) once more than `timeOutTime` seconds of real time have passed. A time-out of 0 waits without limit.
    static void SafeExecute(engine::Component* owner, engine::Action<> executionFunction,
                            std::function<bool()> checkConditionFunction, engine::Action<> timeOutFunction,
                            float timeOutTime);
    /// Builds the condition routine. Deliberately evaluates the condition twice in its first frame.
    static engine::Routine SafeExecuteRoutine(engine::Action<> executionFunction,
                                              std::function<bool()> checkConditionFunction,
                                              engine::Action<> timeOutFunction, float timeOutTime);

    /// Sets `target` active (`value`) after `delayTime` seconds (real or scaled); a delay of exactly 0 sets it at once.
    static void HandleActive(engine::Component* owner, engine::GameObject* target, bool value, float delayTime,
                             bool useRealTime = false);
    /// Builds the delayed show-or-hide routine; a target gone by then is skipped.
    static engine::Routine HandleActiveRoutine(engine::GameObject* target, bool value, float delayTime,
                                               bool useRealTime);
    /// The same routine; `owner` is not used.
    static engine::Routine HandleActiveRoutine(engine::Component* owner, engine::GameObject* target, bool value,
                                               float delayTime, bool useRealTime);
};

} // namespace Ardentix::Standard
