/*
 * Handles starting, replacing and ending a run for animations whose motion comes from a derived
 * AnimateRoutine. StartAnimation builds the routine and StartRun swaps it in; the protected
 * helpers give that routine its frame time, delay, hiding and ending. The hidden flag and the
 * remembered scale outlive a single run, so an interrupted delay can still be undone.
 */
#include "studio/transform/SimpleAnimation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void SimpleAnimation::Awake() {
    trans = Transform();
    // Null when the object has a plain transform.
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());
}

void SimpleAnimation::OnEnable() {
    if (AnimateOnEnable) StartAnimation(false, nullptr);
}

void SimpleAnimation::OnDisable() { RevealAfterDelay(); }

void SimpleAnimation::StartAnimation(bool reverse, engine::Action<> endAction) {
    engine::GameObject* own = GameObject();
    if (!own || !own->ActiveInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, std::move(endAction)));
}

void SimpleAnimation::StartAnimation(bool reverse) { StartAnimation(reverse, nullptr); }

void SimpleAnimation::StartRun(engine::Routine routine) {
    m_animating = true;
    MonoBehaviourExtensions::SafeStopCoroutine(this, animateRoutine);
    // The replaced run may have hidden the object for its delay; the new one starts from the visible scale.
    RevealAfterDelay();
    MonoBehaviourExtensions::SafeStartCoroutine(this, animateRoutine, std::move(routine));
}

void SimpleAnimation::FinishRun(const engine::Action<>& endAction) {
    // The action runs before the flag is cleared, so code inside it still sees Animating as true.
    if (endAction) endAction();
    m_animating = false;
}

float SimpleAnimation::FrameTime() const {
    return UseRealTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

engine::Wait SimpleAnimation::DelayWait() const {
    return UseRealTime ? TimeExtensions::WaitForSecondsRealtime(DelayTime) : TimeExtensions::WaitForSeconds(DelayTime);
}

void SimpleAnimation::HideForDelay() {
    engine::Transform* t = trans.Get();
    if (!t) return;
    // Only the first hide records the scale. From (2, 2, 2), a second hide would otherwise record
    // zero, and the reveal would leave the object invisible.
    if (!m_hidden) m_scaleBeforeHide = t->LocalScale();
    m_hidden = true;
    t->SetLocalScale(engine::Vector3::Zero());
}

void SimpleAnimation::RevealAfterDelay() {
    // Makes repeated calls harmless: OnDisable and StartRun both call this, and without a hide the
    // current scale stays untouched.
    if (!m_hidden) return;
    m_hidden = false;
    if (engine::Transform* t = trans.Get()) t->SetLocalScale(m_scaleBeforeHide);
}

SCOPESHOT_COMPONENT(SimpleAnimation, engine::Component) {
    type.Field("AnimateOnEnable", &SimpleAnimation::AnimateOnEnable);
    type.Field("AnimTime", &SimpleAnimation::AnimTime);
    type.Field("DelayTime", &SimpleAnimation::DelayTime);
    type.Field("UseRealTime", &SimpleAnimation::UseRealTime);
    type.Field("HideUntilDelay", &SimpleAnimation::HideUntilDelay);
    // The cast picks the one-argument overload, as the bare name is ambiguous.
    type.Method("StartAnimation", static_cast<void (SimpleAnimation::*)(bool)>(&SimpleAnimation::StartAnimation));
}

} // namespace Ardentix::Standard
