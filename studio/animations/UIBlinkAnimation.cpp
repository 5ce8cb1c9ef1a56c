/*
 * Flips a canvas group's alpha in an endless routine that the base class starts and replaces.
 * Awake looks the group up once, and each run asks Group for it and ends at once when there is
 * none. The loop has no exit of its own, so a run lasts until it is stopped from outside.
 */
#include "studio/animations/UIBlinkAnimation.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void UIBlinkAnimation::Awake() {
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* group = Group()) group->SetAlpha(1.0f);
}

engine::ui::CanvasGroup* UIBlinkAnimation::Group() {
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    // Awake and each run come through here, so the flag keeps a missing group to one warning per
    // component.
    if (!group && !m_missingLogged) {
        m_missingLogged = true;
        engine::Log::Warning("UIBlinkAnimation: no canvas group on " + GameObject()->Name() + "; nothing blinks");
    }
    return group;
}

engine::Routine UIBlinkAnimation::AnimateRoutine(bool /*reverse*/, bool fromCurState, engine::Action<> /*endAction*/) {
    engine::ui::CanvasGroup* group = Group();
    if (!group) co_return;
    group->SetAlpha(fromCurState ? std::max(group->Alpha(), 0.0f) : startFromTransparent ? 0.0f : 1.0f);
    if (delayTime != 0.0f) co_await DelayWait();
    // Built once per run: a change of `intervalTime` during the flips takes effect with the next
    // run.
    const engine::Wait interval = useRealTime ? TimeExtensions::WaitForSecondsRealtime(intervalTime)
                                              : TimeExtensions::WaitForSeconds(intervalTime);
    while (true) {
        co_await interval;
        // From a current alpha of 0.4 the flips give 0, 1, 0 and so on. The exact comparison works
        // because each flip writes exactly 0 or 1.
        group->SetAlpha(group->Alpha() == 0.0f ? 1.0f : 0.0f);
    }
}

SCOPESHOT_COMPONENT(UIBlinkAnimation, UIAnimation) {
    type.Field("intervalTime", &UIBlinkAnimation::intervalTime);
    type.Field("startFromTransparent", &UIBlinkAnimation::startFromTransparent);
}

} // namespace Ardentix::Standard
