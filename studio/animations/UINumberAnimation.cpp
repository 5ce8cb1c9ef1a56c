/*
 * Shows a number between a prefix and a postfix and can count it up or down to a new value. Init
 * sets the number at once, while StartAnimation starts CountRoutine, which changes `number` frame
 * by frame. Both show it through UpdateText, so `number` holds the value last counted or set, even
 * when the label could not be updated.
 */
#include "studio/animations/UINumberAnimation.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void UINumberAnimation::Awake() { text = GetComponent<engine::ui::Text>(); }

void UINumberAnimation::Init(int value, const std::string& before, const std::string& after) {
    // A count still in progress would overwrite the new value on its next frame.
    StopAllRoutines();
    number = value;
    prefix = before;
    postfix = after;
    UpdateText();
}

void UINumberAnimation::Init(int value) { Init(value, prefix, postfix); }

void UINumberAnimation::UpdateText() {
    engine::GameObject* own = GameObject();
    // On an inactive element `number` keeps its new value, but the label shows it only after a
    // later UpdateText call.
    if (!own || !own->ActiveInHierarchy()) return;
    engine::ui::Text* label = text.Get();
    if (!label) return;
    // Clearing and refilling the same buffer lets its memory be used again on each frame of a
    // count.
    stringBuilder.clear();
    stringBuilder += prefix;
    stringBuilder += std::to_string(number);
    stringBuilder += postfix;
    label->SetContent(stringBuilder);
}

void UINumberAnimation::SetBestFit(bool bestFit) {
    if (engine::ui::Text* label = text.Get()) label->SetBestFit(bestFit);
}

void UINumberAnimation::StartAnimation(int toNumber) {
    engine::GameObject* own = GameObject();
    if (!own || !own->ActiveInHierarchy()) return;
    MonoBehaviourExtensions::SafeStartCoroutine(this, animateRoutine, CountRoutine(toNumber));
}

engine::Routine UINumberAnimation::CountRoutine(int toNumber) {
    // Taken from the number as it stands, so a count that replaces another goes on from the value
    // reached, not from the old start.
    const int from = number;
    if (delayTime != 0.0f) co_await TimeExtensions::WaitForSeconds(delayTime);
    float elapsed = 0.0f;
    while (elapsed < animTime) {
        const float p = std::clamp(elapsed / animTime, 0.0f, 1.0f);
        // The cast cuts towards zero: from 0 to 10, a p of 0.25 gives 2.5 and shows 2.
        number = static_cast<int>(static_cast<float>(from) + p * static_cast<float>(toNumber - from));
        UpdateText();
        co_await engine::Wait::NextFrame();
        elapsed += useRealTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    }
    // Sets the exact target, which the loop does not reach by itself and which a float may not
    // hold exactly above 16777216. With `animTime` 0 the number jumps straight here.
    number = toNumber;
    UpdateText();
}

SCOPESHOT_COMPONENT(UINumberAnimation, engine::Component) {
    type.Field("useRealTime", &UINumberAnimation::useRealTime);
    type.Field("animTime", &UINumberAnimation::animTime);
    type.Field("delayTime", &UINumberAnimation::delayTime);
    type.Field("prefix", &UINumberAnimation::prefix);
    type.Field("postfix", &UINumberAnimation::postfix);
    type.Field("number", &UINumberAnimation::number);
    // The cast picks the overload that takes only the value and keeps the current prefix and
    // postfix.
    type.Method("Init", static_cast<void (UINumberAnimation::*)(int)>(&UINumberAnimation::Init));
    type.Method("StartAnimation", &UINumberAnimation::StartAnimation);
    type.Method("UpdateText", &UINumberAnimation::UpdateText);
    type.Method("SetBestFit", &UINumberAnimation::SetBestFit);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
