#pragma once
/// Fades the canvas group of its element back and forth between 0 and `fadeOutValue` in legs of `animTime`
/// seconds; with `repeatNum` 0 for ever, otherwise until that many legs have reached the end value. The alpha is
/// set to 1 at creation. Deliberately `animating` is never cleared and the element never counts as initial.

#include "engine/core/Ref.h"
#include "studio/animations/UIAnimation.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Ardentix::Standard {

class UIFadeAnimation : public UIAnimation {
public:
    float fadeOutValue = 1.0f;
    /// The first leg goes from 0 to `fadeOutValue` instead of from `fadeOutValue` to 0.
    bool startFromTransparent = false;
    /// Legs ending at the end value before the run stops; 0: never stops.
    int repeatNum = 0;
    /// Its canvas group, at creation.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    /// Takes the canvas group and sets its alpha to 1.
    void Awake() override;
    /// One run: the start alpha (or with `fromCurState` the current one) while the delay runs, then the legs; the
    /// surplus time of a leg is carried into the next. A leg of `animTime` 0 or less ends at once at its end value.
    engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) override;
    /// Always false.
    bool CheckInitState() override { return false; }

private:
    engine::ui::CanvasGroup* Group();
    bool m_missingLogged = false;
};

} // namespace Ardentix::Standard
