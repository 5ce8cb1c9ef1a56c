#pragma once
/// The shoot button: a press raises the scope and zooms in, a drag aims, the release fires. It shows at most one of
/// its two images (shoot, explore) and hides both while aiming.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "interface/buttons/ButtonBehaviour.h"

class ButtonShoot : public ButtonBehaviour, public engine::ui::DragHandler, public engine::ui::PointerUpHandler {
public:
    /// The shoot image (set in the scene).
    engine::Ref<engine::ui::Image> m_shoot_image;
    /// The explore image (set in the scene).
    engine::Ref<engine::ui::Image> m_explore_image;

    /// The live shoot button, or none.
    static ButtonShoot* Get() { return instance.Get(); }

    /// Registers the button, then the rectangle's initialisation.
    void Awake() override;
    /// Drops its queued reset and clears the instance when it is this one.
    void OnDestroy() override;

    /// The press: the record is captured for the controller, which takes the touch; scope up, zoom in, images off.
    void OnPointerPress(engine::ui::PointerEventData* data) override;
    /// The drag: the controller turns the rig, then the record is captured again at the new point.
    void OnDrag(engine::ui::PointerEventData& data) override;
    /// The release: fires when the controller allows it.
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    /// Shows or hides the shoot image; showing it hides the explore image.
    void ShootButton(bool show);
    /// Shows or hides the explore image; showing it hides the shoot image.
    void ExploreButton(bool show);
    /// The explore image shown, then the shoot image: the shoot image ends shown.
    void Reset();
    /// Callback form of `Reset`.
    void funcButtonReset(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Activates the button's object; nothing calls it.
    void ON();
    /// Deactivates the button's object.
    void OFF();

private:
    inline static engine::Ref<ButtonShoot> instance;
};
