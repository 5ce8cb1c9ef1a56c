#pragma once
/// The press feedback of a button: while pressed it shrinks by `decreaseScale` over 0.1 s of real time and draws
/// its shadows (outlines included) towards `clickedShadowDist`; on release it springs back at once. It plays the
/// button sound and a vibration on press or on release. `StayClicked` holds the pressed look until
/// `ReleaseClicked`. A button hidden while held comes back unpressed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Button;
class RectTransform;
class Shadow;
} // namespace engine::ui

namespace Ardentix::Standard {

class UIButtonAnimation : public engine::Component,
                          public engine::ui::PointerDownHandler,
                          public engine::ui::PointerUpHandler {
public:
    /// The button's rectangle, at creation.
    engine::Ref<engine::ui::RectTransform> rectTrans;
    /// Subtracted from each scale component while pressed.
    float decreaseScale = 0.05f;
    /// Sound and vibration on press (else on release).
    bool playReactionOnDown = true;
    bool playSound = true;
    bool playVibrate = true;
    /// Draw the shadows towards `clickedShadowDist` while pressed.
    bool decreaseShadow = true;
    engine::Vector2 clickedShadowDist;
    /// The shadow effects on the button and its active descendants, at creation.
    std::vector<engine::Ref<engine::ui::Shadow>> shadows;
    engine::Vector3 initScale = engine::Vector3::One();
    engine::Vector3 clickedScale = engine::Vector3::One();
    /// The button on the same element, at creation.
    engine::Ref<engine::ui::Button> button;
    std::vector<engine::Vector2> initShadowDistances;
    engine::RoutineHandle scaleRoutine;
    engine::RoutineHandle stayClickedRoutine;

    /// Takes the rectangle, button, shadows and their distances, and the initial and pressed scales.
    void Awake() override;
    /// Restores the initial scale and shadow distances and stops both runs.
    void OnDisable() override;
    /// The reaction when `playReactionOnDown`; then the press run, replacing one in progress.
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    /// The reaction unless `playReactionOnDown`; stops the press run and restores scale and shadows at once.
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    /// Vibration (with `playVibrate`) and the button sound (with `playSound`).
    void PlayReaction();
    /// Every frame until released: the button's target graphic in its pressed colour, the pressed scale.
    void StayClicked();
    /// The target graphic back to the normal colour, the initial scale, and the held-down run stopped.
    void ReleaseClicked();

private:
    engine::Routine PressRoutine();
    engine::Routine StayClickedRoutine();
    void Restore();
};

} // namespace Ardentix::Standard
