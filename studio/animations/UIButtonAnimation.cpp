/*
 * Shrinks a button and shifts its shadows while it is pressed, and puts both back on release.
 * Awake measures the resting look, and everything later is computed from those stored values, so
 * repeated presses do not add up. Two independent routines write the scale: PressRoutine for a
 * pointer press and StayClickedRoutine for a look held by content. Pointer release ends only the
 * first, while disabling the element ends both.
 */
#include "studio/animations/UIButtonAnimation.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/managers/DeviceManager.h"
#include "studio/sound/SoundManager.h"

namespace Ardentix::Standard {

namespace {
// Real seconds, because PressRoutine adds up unscaled frame times.
constexpr float kPressSeconds = 0.1f;
// A short tap; the length is ours to choose.
constexpr long long kVibrateMilliseconds = 30;
} // namespace

void UIButtonAnimation::Awake() {
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());
    shadows.clear();
    initShadowDistances.clear();
    // Both lists grow in the same step, so one index gives a shadow and its own resting distance.
    for (engine::ui::Shadow* shadow : GameObject()->GetComponentsInChildren<engine::ui::Shadow>(false)) {
        shadows.emplace_back(shadow);
        initShadowDistances.push_back(shadow->EffectDistance());
    }
    initScale = Transform()->LocalScale();
    // A fixed amount is taken off, not a share: with 0.05 a scale of 1 becomes 0.95 and a scale of
    // 2 becomes 1.95.
    clickedScale = initScale - engine::Vector3{decreaseScale, decreaseScale, decreaseScale};
    button = GetComponent<engine::ui::Button>();
}

void UIButtonAnimation::Restore() {
    if (engine::Transform* t = Transform()) t->SetLocalScale(initScale);
    // The shorter list sets the limit, and a shadow that is gone is skipped without shifting the
    // index of the others.
    for (std::size_t i = 0; i < shadows.size() && i < initShadowDistances.size(); ++i)
        if (engine::ui::Shadow* shadow = shadows[i].Get()) shadow->SetEffectDistance(initShadowDistances[i]);
}

void UIButtonAnimation::OnDisable() {
    // Both routines must be stopped before Restore, since either would write the pressed look
    // again when it resumes.
    MonoBehaviourExtensions::SafeStopCoroutine(this, scaleRoutine);
    MonoBehaviourExtensions::SafeStopCoroutine(this, stayClickedRoutine);
    Restore();
}

void UIButtonAnimation::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
    if (playReactionOnDown) PlayReaction();
    MonoBehaviourExtensions::SafeStartCoroutine(this, scaleRoutine, PressRoutine());
}

void UIButtonAnimation::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
    // The opposite test to the one in OnPointerDown, so a press and its release give one reaction,
    // not two.
    if (!playReactionOnDown) PlayReaction();
    // A tap can be shorter than the press run; stopping it first keeps its remaining steps from
    // shrinking the restored button.
    MonoBehaviourExtensions::SafeStopCoroutine(this, scaleRoutine);
    Restore();
}

void UIButtonAnimation::PlayReaction() {
    if (playVibrate) DeviceManager::Vibrate(kVibrateMilliseconds);
    if (playSound) SoundManager::PlayButtonSound();
}

engine::Routine UIButtonAnimation::PressRoutine() {
    float elapsed = 0.0f;
    // Stops as soon as the time is up, without a last step at full press.
    while (elapsed < kPressSeconds) {
        // With frames of 0.03 s, p takes the values 0, 0.3, 0.6 and 0.9, and at 0.12 s the loop
        // ends. A button going from scale 1 to 0.95 then rests at 0.955 until release.
        const float p = std::clamp(elapsed / kPressSeconds, 0.0f, 1.0f);
        Transform()->SetLocalScale(initScale + (clickedScale - initScale) * p);
        if (decreaseShadow) {
            for (std::size_t i = 0; i < shadows.size() && i < initShadowDistances.size(); ++i)
                if (engine::ui::Shadow* shadow = shadows[i].Get())
                    shadow->SetEffectDistance(initShadowDistances[i] + (clickedShadowDist - initShadowDistances[i]) * p);
        }
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::UnscaledDeltaTime();
    }
}

void UIButtonAnimation::StayClicked() {
    MonoBehaviourExtensions::SafeStartCoroutine(this, stayClickedRoutine, StayClickedRoutine());
}

engine::Routine UIButtonAnimation::StayClickedRoutine() {
    // The look is written again each frame, so a pointer release, which sets the initial scale
    // through Restore, does not end the hold.
    while (true) {
        engine::ui::Button* b = button.Get();
        // Without a button or a target graphic only the scale is held.
        if (engine::ui::Graphic* target = b ? b->TargetGraphic() : nullptr) target->SetColor(b->Colors().pressedColor);
        Transform()->SetLocalScale(clickedScale);
        co_await engine::Wait::NextFrame();
    }
}

void UIButtonAnimation::ReleaseClicked() {
    engine::ui::Button* b = button.Get();
    if (engine::ui::Graphic* target = b ? b->TargetGraphic() : nullptr) target->SetColor(b->Colors().normalColor);
    // The shadows need nothing here, as the hold changes only colour and scale.
    Transform()->SetLocalScale(initScale);
    MonoBehaviourExtensions::SafeStopCoroutine(this, stayClickedRoutine);
}

SCOPESHOT_COMPONENT(UIButtonAnimation, engine::Component) {
    // `initScale`, `clickedScale` and the shadow lists are not registered, because Awake takes
    // them from the element.
    type.Field("decreaseScale", &UIButtonAnimation::decreaseScale);
    type.Field("playReactionOnDown", &UIButtonAnimation::playReactionOnDown);
    type.Field("playSound", &UIButtonAnimation::playSound);
    type.Field("playVibrate", &UIButtonAnimation::playVibrate);
    type.Field("decreaseShadow", &UIButtonAnimation::decreaseShadow);
    type.Field("clickedShadowDist", &UIButtonAnimation::clickedShadowDist);
    type.Method("StayClicked", &UIButtonAnimation::StayClicked);
    type.Method("ReleaseClicked", &UIButtonAnimation::ReleaseClicked);
    type.Method("PlayReaction", &UIButtonAnimation::PlayReaction);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
