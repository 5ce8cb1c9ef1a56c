#pragma once
/// Turns the primary pointer (finger 0, which also drives mouse button 0 and the mouse position) into a virtual
/// joystick: a direction on the screen plane and a force from 0 to 1. With a fixed centre the centre is where the
/// pointer went down, and every frame the joystick reports through its actions and may show a base and knob on the
/// common canvas; with a movable centre the centre follows the pointer and only the two values are kept.

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

class JoystickInputManager : public engine::Component {
public:
    // --- set by the receivers (fixed-centre mode only) ---
    /// Receives the direction.
    engine::Action<engine::Vector3> ChangeDirectionAction;
    /// Receives the force.
    engine::Action<float> ChangeForceAction;
    /// Receives direction x force.
    engine::Action<engine::Vector3> ChangeValueAction;

    // --- set in the scene ---
    /// Full-force distance in thousandths of the screen width, and the knob's travel on the canvas.
    float radius = 200.0f;
    bool fixedCenter = true;
    /// Show the base and the knob (fixed-centre mode).
    bool showUI = false;
    engine::Ref<engine::ui::RectTransform> baseUI;
    /// The knob, a child of the base.
    engine::Ref<engine::ui::RectTransform> joystickUI;

    /// Fixes the full-force distance in pixels from the screen width now.
    void Awake() override;
    /// `UpdateFixedCenter` or `UpdateMovableCenter`.
    void Update() override;

    /// 0..1.
    float Force() const { return force; }
    /// Unit length, or zero.
    engine::Vector3 Direction() const { return direction; }
    /// The centre in screen pixels.
    engine::Vector3 TouchCenter() const { return touchCenter; }
    /// The full-force distance in pixels.
    float FixedRadius() const { return fixedRadius; }

    /// Puts the centre at the pointer.
    void ResetTouchCenter();
    /// One frame of the fixed-centre mode.
    void UpdateFixedCenter();
    /// One frame of the movable-centre mode.
    void UpdateMovableCenter();

private:
    /// Direction and distance from the centre to the pointer; returns the distance.
    float Measure();
    void Report();
    void ShowBase(bool show);

    engine::Vector3 touchCenter;
    engine::Vector3 direction;
    float force = 0.0f;
    float fixedRadius = 0.0f;
    engine::Vector3 toVector;
    float dis = 0.0f;
    float oldDis = 0.0f;
    bool m_reportedMissingBase = false;
};

} // namespace Ardentix::Standard
