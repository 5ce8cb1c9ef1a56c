#pragma once
/// The on-screen joystick of the stick-steered modes.
///
/// Stand-in: the knob, the tracked record and the switches the stage uses (reset, show, hide); the tracking of the
/// pointer arrives with the joypad.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"

class JoystickBehaviour;
class tagTouch;

class JoypadBehaviourBase : public RectTransformBehaviour {
public:
    /// Abstract: stages carry `JoypadBehaviour`.
    ~JoypadBehaviourBase() override = 0;

    /// The knob eases back to the centre when the pointer is not held (set in the scene).
    bool isStickReturn = true;
    /// A press anywhere outside the interface starts the stick (set in the scene).
    bool isFreeTouch = true;
    /// The knob: the first one below the pad, found at creation.
    engine::Ref<JoystickBehaviour> m_joystick;
    /// The touch record being tracked, or none.
    tagTouch* m_touch = nullptr;

    /// The rectangle's creation, then the knob.
    void Awake() override;
    /// Shows the pad.
    virtual void Active();
    /// Hides the pad.
    virtual void Inactive();
    /// The knob back to the centre; the tracked record forgotten.
    virtual void Reset();
};
