#pragma once
/// Base of the scene-object animations (local position, scale, Euler angles): one run at a time, an optional forward
/// run each time the object is enabled, an optional delay during which the object can be hidden at zero scale,
/// reverse play and an action at the end. A new run replaces the one in progress without calling its end action;
/// making the object inactive ends the run where it stands. Content starts runs through `AnimateOnEnable` or the
/// one-argument `StartAnimation`.

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
class Wait;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace Ardentix::Standard {

class SimpleAnimation : public engine::Component {
public:
    /// Start a forward run each time the object is enabled (set in the scene).
    bool AnimateOnEnable = false;
    /// Seconds of one run (set in the scene).
    float AnimTime = 0.0f;
    /// Seconds to wait before the run; 0: none (set in the scene).
    float DelayTime = 0.0f;
    /// Count real (unscaled) time instead of game time (set in the scene).
    bool UseRealTime = false;
    /// Zero scale while the delay runs (set in the scene; which runs hide is the member's rule).
    bool HideUntilDelay = false;
    /// The current run.
    engine::RoutineHandle animateRoutine;
    /// The object's transform, taken at creation.
    engine::Ref<engine::Transform> trans;
    /// The object's interface rectangle when it has one, taken at creation; the members do not use it.
    engine::Ref<engine::ui::RectTransform> rectTrans;

    /// True from the start of a run until it ends.
    bool Animating() const { return m_animating; }

    /// The creation step: takes `trans` and `rectTrans`.
    void Awake() override;
    /// With `AnimateOnEnable`: a forward run without end action.
    void OnEnable() override;
    /// Gives back a scale hidden for a delay, so that the object is not left invisible.
    void OnDisable() override;

    /// Only while the object is active in the hierarchy: replaces the run in progress by a new one; otherwise
    /// nothing happens and `endAction` is never called.
    void StartAnimation(bool reverse, engine::Action<> endAction);
    /// StartAnimation(reverse, no end action); content-callable.
    void StartAnimation(bool reverse);
    /// Builds one run; called by StartAnimation.
    virtual engine::Routine AnimateRoutine(bool reverse, engine::Action<> endAction) = 0;

protected:
    /// Marks a run as started and puts `routine` in `animateRoutine`, stopping the previous one.
    void StartRun(engine::Routine routine);
    /// Calls `endAction` (if any) and clears `Animating`.
    void FinishRun(const engine::Action<>& endAction);
    /// The last frame's duration, real or game time as `UseRealTime` says.
    float FrameTime() const;
    /// The cached wait of `DelayTime`, real or game time as `UseRealTime` says.
    engine::Wait DelayWait() const;
    /// Zero scale for a delay. The scale in effect before the first hide is remembered, so a run that replaces a
    /// hidden one (or a deactivation) gives back the visible scale, never the zero one.
    void HideForDelay();
    /// Gives back the remembered scale when the object is hidden; nothing otherwise.
    void RevealAfterDelay();
    bool IsHiddenForDelay() const { return m_hidden; }

private:
    bool m_animating = false;
    bool m_hidden = false;
    engine::Vector3 m_scaleBeforeHide = engine::Vector3::One();
};

} // namespace Ardentix::Standard
