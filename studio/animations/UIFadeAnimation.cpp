/*
 * Fades a canvas group between two alpha values in legs that swap direction each time one is done.
 * The base class starts and replaces the run, and Group supplies the canvas group or ends the run
 * early when it is missing. Only legs that arrive at the end value are counted, so the return legs
 * between them come on top of `repeatNum`.
 */
#include "studio/animations/UIFadeAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace Ardentix::Standard {

void UIFadeAnimation::Awake() {
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* group = Group()) group->SetAlpha(1.0f);
}

engine::ui::CanvasGroup* UIFadeAnimation::Group() {
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group && !m_missingLogged) {
        m_missingLogged = true;
        engine::Log::Warning("UIFadeAnimation: no canvas group on " + GameObject()->Name() + "; nothing fades");
    }
    return group;
}

engine::Routine UIFadeAnimation::AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) {
    engine::ui::CanvasGroup* group = Group();
    if (!group) {
        // Nothing can fade, but a counted run still ends as a finished one does (`animating` stays set, as ever).
        if (repeatNum != 0 && endAction) endAction();
        co_return;
    }
    // With `fadeOutValue` 0.8 and `startFromTransparent` false, the first leg goes from 0.8 to 0,
    // and in reverse from 0 to 0.8.
    float start = startFromTransparent ? 0.0f : fadeOutValue;
    float end = startFromTransparent ? fadeOutValue : 0.0f;
    if (reverse) std::swap(start, end);
    // Deliberate: the alpha from the current state shows only while the delay runs; the legs begin at start.
    group->SetAlpha(fromCurState ? std::max(group->Alpha(), 0.0f) : start);
    if (delayTime != 0.0f) co_await DelayWait();

    float from = start, to = end;
    bool towardsEnd = true;
    int reached = 0;
    float elapsed = 0.0f;
    while (true) {
        bool legDone;
        // Kept apart to avoid dividing by zero; such a leg takes one frame, so an endless run
        // switches the alpha every frame.
        if (animTime <= 0.0f) {
            group->SetAlpha(to);
            legDone = true;
        } else {
            group->SetAlpha(from + std::clamp(elapsed / animTime, 0.0f, 1.0f) * (to - from));
            legDone = elapsed > animTime;
        }
        if (legDone) {
            // With `repeatNum` 2 the run has three legs: to the end value (1), back to the start
            // (not counted), and to the end value again (2), where it stops.
            if (towardsEnd && repeatNum != 0 && ++reached >= repeatNum) {
                if (endAction) endAction();
                co_return;
            }
            // A leg of 1 s that ends at 1.05 s starts the next one at 0.05 s, so the rhythm does
            // not drift with the frame rate.
            elapsed = animTime <= 0.0f ? 0.0f : elapsed - animTime;
            std::swap(from, to);
            towardsEnd = !towardsEnd;
        }
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
}

SCOPESHOT_COMPONENT(UIFadeAnimation, UIAnimation) {
    type.Field("fadeOutValue", &UIFadeAnimation::fadeOutValue);
    type.Field("startFromTransparent", &UIFadeAnimation::startFromTransparent);
    type.Field("repeatNum", &UIFadeAnimation::repeatNum);
}

} // namespace Ardentix::Standard
