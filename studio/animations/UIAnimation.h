#pragma once
/// Base of the interface-element animations (scale, anchored position, group alpha, blink, z turn): one run at a
/// time, an optional forward run each time the element is enabled, an optional delay (some members hide the element
/// at zero scale meanwhile), reverse play, a start from the current state and an action at the end. A new run
/// replaces the one in progress without calling its end action; making the element inactive ends the run where it
/// stands. Content starts runs through `animateOnEnable` or the one-argument `StartAnimation`.

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Wait;
}

namespace Ardentix::Standard {

class UIAnimation : public engine::Component {
public:
    /// Set when a run starts; the scale, move and rotate runs clear it at their end (fade and blink never do).
    bool animating = false;
    /// Start a forward run each time the element is enabled (set in the scene).
    bool animateOnEnable = false;
    /// Count real (unscaled) time instead of game time (set in the scene).
    bool useRealTime = true;
    /// Seconds to wait before the run; 0: none (set in the scene).
    float delayTime = 0.0f;
    /// Seconds of a run (of one leg for fade) (set in the scene).
    float animTime = 0.0f;
    /// Zero scale while the delay runs; which runs hide is the member's rule (set in the scene).
    bool hideUntilDelay = false;
    /// The current run.
    engine::RoutineHandle animateRoutine;

    /// Only while the element is active in the hierarchy: replaces the run in progress by a new one; otherwise
    /// nothing happens and `endAction` is never called.
    void StartAnimation(bool reverse, bool fromCurState, engine::Action<> endAction);
    /// StartAnimation(reverse, false, no end action); content-callable.
    void StartAnimation(bool reverse);
    /// Builds one run; called by StartAnimation.
    virtual engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) = 0;
    /// Whether the element is in its initial state.
    virtual bool CheckInitState() = 0;

    /// With `animateOnEnable`: a forward run from the initial state, without end action.
    void OnEnable() override;
    /// Gives back a scale hidden for a delay, so that the element is not left invisible.
    void OnDisable() override;

protected:
    /// Marks a run as started and puts `routine` in `animateRoutine`, stopping the previous one.
    void StartRun(engine::Routine routine);
    /// Calls `endAction` (if any) and clears `animating`.
    void FinishRun(const engine::Action<>& endAction);
    /// The last frame's duration, real or game time as `useRealTime` says.
    float FrameTime() const;
    /// The cached wait of `delayTime`, real or game time as `useRealTime` says.
    engine::Wait DelayWait() const;
    /// Zero scale for a delay. The scale in effect before the first hide is remembered, so a run that replaces a
    /// hidden one (or a deactivation) gives back the visible scale, never the zero one.
    void HideForDelay();
    /// Gives back the remembered scale when the element is hidden; nothing otherwise.
    void RevealAfterDelay();
    /// Forgets a hide without touching the scale (the run sets the scale itself).
    void EndHide() { m_hidden = false; }

private:
    bool m_hidden = false;
    engine::Vector3 m_scaleBeforeHide = engine::Vector3::One();
};

} // namespace Ardentix::Standard
