#pragma once
/// Blinks the canvas group of its element: after the delay, every `intervalTime` seconds the alpha flips between 0
/// and 1, for ever. The alpha is set to 1 at creation. Deliberately `animating` is never cleared, the element never
/// counts as initial, and reverse, `animTime` and the end action are not used.

#include "engine/core/Ref.h"
#include "studio/animations/UIAnimation.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Ardentix::Standard {

class UIBlinkAnimation : public UIAnimation {
public:
    /// Seconds between two flips.
    float intervalTime = 0.0f;
    /// The first alpha is 0 (else 1).
    bool startFromTransparent = true;
    /// Its canvas group, at creation.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    /// Takes the canvas group and sets its alpha to 1.
    void Awake() override;
    /// One run: the first alpha (with `fromCurState` the current one), the delay, then the flips.
    engine::Routine AnimateRoutine(bool reverse, bool fromCurState, engine::Action<> endAction) override;
    /// Always false.
    bool CheckInitState() override { return false; }

private:
    engine::ui::CanvasGroup* Group();
    bool m_missingLogged = false;
};

} // namespace Ardentix::Standard
