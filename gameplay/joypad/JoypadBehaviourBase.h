#pragma once
/// The on-screen joystick of the stick-steered modes. While the primary pointer is held the knob follows it within
/// the pad's radius; the knob's offset over the pad's half size is the stick vector, handed on every frame through
/// `OnStick`. A press begins tracking only when it starts on the pad, or (free touch) anywhere off the interface; the
/// release is reported once per tracked touch.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/shell/RectTransformBehaviour.h"

class CanvasBehaviour;
class JoystickBehaviour;
class tagTouch;

class JoypadBehaviourBase : public RectTransformBehaviour,
                            public engine::ui::PointerDownHandler,
                            public engine::ui::PointerUpHandler {
public:
    /// Abstract: stages carry `JoypadBehaviour`.
    ~JoypadBehaviourBase() override = 0;

    /// The knob eases back to the centre when the pointer is not held (set in the scene).
    bool isStickReturn = true;
    /// A press anywhere outside the interface starts the stick (set in the scene).
    bool isFreeTouch = true;
    /// The knob: the first one below the pad, found at creation.
    engine::Ref<JoystickBehaviour> m_joystick;
    /// The interface canvas above the pad, found at creation.
    engine::Ref<CanvasBehaviour> m_canvas;
    /// The touch record being tracked, or none.
    tagTouch* m_touch = nullptr;
    /// The pad's world position at its first frame.
    engine::Vector3 vHome;

    /// The rectangle's creation, then the knob and the canvas.
    void Awake() override;
    /// Stores the home position.
    void Start() override;
    /// Begins, follows and ends the tracking of the primary pointer; eases the knob home when it is not held.
    void Update() override;
    /// A press on the pad itself begins tracking, and starts play when the stage is not playing.
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    /// A release on the pad ends a tracked touch.
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    /// Places the pad at `screen` (pixels), the knob on its centre, and shows it.
    virtual void ON(const engine::Vector2& screen);
    /// The knob to the centre, a zero stick sent as held (deliberate), then hides the pad.
    virtual void OFF();
    /// Begins tracking `touch` pressed at `screen`; in free touch the pad first jumps over the player. Nothing
    /// without a record.
    virtual void BeginTouch(tagTouch* touch, const engine::Vector2& screen);
    /// Hook: a touch began. Empty here.
    virtual void OnPress() {}
    /// Shows the pad.
    virtual void Active();
    /// Hides the pad.
    virtual void Inactive();
    /// The knob back to the centre; the tracked record forgotten.
    virtual void Reset();
    /// Hook: the stick vector and whether the pointer is held. Here it goes to the log.
    virtual void OnStick(const engine::Vector2& stick, bool held);
    /// Hook: the tracked touch ended with this stick vector. Empty here.
    virtual void OnRelease(const engine::Vector2& /*stick*/) {}
    /// A record is tracked, or (free touch) the held press began off the interface.
    virtual bool IsTracking();

    /// A record is tracked.
    bool IsTouch() const { return m_touch != nullptr; }
    /// The knob's offset over the pad's half size on each axis (0 on an axis of size 0).
    engine::Vector2 GetStickVector();
    /// `OnStick` with the stick vector, when there is a knob.
    void NotifyStick(bool held);

private:
    /// Ends a tracked touch: forgets the record first, then reports the release once.
    void EndTouch();
    /// Whether the press now held may begin tracking: it started off the interface.
    bool m_pressAllowed = false;
};
