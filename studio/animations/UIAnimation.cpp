/*
 * Plays one animation at a time from a routine that a derived class supplies. StartAnimation
 * checks that the element is active, gets the run from the virtual AnimateRoutine and hands it to
 * StartRun, which puts it in the place of the previous one. While it plays, a routine can draw on
 * the helpers for delay, frame time, hiding and finishing. The hidden flag and the remembered
 * scale outlive a single run, so both replacing a run and disabling the element must settle them.
 */
#include "studio/animations/UIAnimation.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void UIAnimation::StartAnimation(bool reverse, bool fromCurState, engine::Action<> endAction) {
    engine::GameObject* own = GameObject();
    if (!own || !own->ActiveInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, fromCurState, std::move(endAction)));
}

void UIAnimation::StartAnimation(bool reverse) { StartAnimation(reverse, false, nullptr); }

void UIAnimation::OnEnable() {
    if (animateOnEnable) StartAnimation(false, false, nullptr);
}

void UIAnimation::OnDisable() { RevealAfterDelay(); }

void UIAnimation::StartRun(engine::Routine routine) {
    animating = true;
    // The order matters: the old run is stopped before its scale is given back, and the new run
    // starts last so that a hide of its own is not undone.
    MonoBehaviourExtensions::SafeStopCoroutine(this, animateRoutine);
    // The replaced run may have hidden the element for its delay; the new one starts from the visible scale.
    RevealAfterDelay();
    MonoBehaviourExtensions::SafeStartCoroutine(this, animateRoutine, std::move(routine));
}

void UIAnimation::FinishRun(const engine::Action<>& endAction) {
    // The action runs while `animating` is still true.
    if (endAction) endAction();
    animating = false;
}

float UIAnimation::FrameTime() const {
    return useRealTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

engine::Wait UIAnimation::DelayWait() const {
    return useRealTime ? TimeExtensions::WaitForSecondsRealtime(delayTime) : TimeExtensions::WaitForSeconds(delayTime);
}

void UIAnimation::HideForDelay() {
    engine::Transform* t = Transform();
    if (!t) return;
    // A second hide in a row must not store zero: a scale of (1, 1, 1) hidden twice is still
    // remembered as (1, 1, 1).
    if (!m_hidden) m_scaleBeforeHide = t->LocalScale();
    m_hidden = true;
    t->SetLocalScale(engine::Vector3::Zero());
}

void UIAnimation::RevealAfterDelay() {
    if (!m_hidden) return;
    m_hidden = false;
    if (engine::Transform* t = Transform()) t->SetLocalScale(m_scaleBeforeHide);
}

SCOPESHOT_COMPONENT(UIAnimation, engine::Component) {
    type.Field("animating", &UIAnimation::animating);
    type.Field("animateOnEnable", &UIAnimation::animateOnEnable);
    type.Field("useRealTime", &UIAnimation::useRealTime);
    type.Field("delayTime", &UIAnimation::delayTime);
    type.Field("animTime", &UIAnimation::animTime);
    type.Field("hideUntilDelay", &UIAnimation::hideUntilDelay);
    // The cast picks the one-argument overload, since the bare name is ambiguous.
    type.Method("StartAnimation", static_cast<void (UIAnimation::*)(bool)>(&UIAnimation::StartAnimation));
}

} // namespace Ardentix::Standard
