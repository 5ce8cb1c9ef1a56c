#pragma once
/// The per-frame touch poller on the application root. Each frame, while input is on, it reads the pointers, keeps
/// the finger records of `TouchTable` up to date and offers each press, move and release to the touch receivers.
///
/// On the desktop the mouse is the pointer (a touch screen's first finger drives it), so the mouse buttons 0, 1 and 2
/// are polled into records 0, 1 and 2; the touch list is polled only where the pointer is not a mouse.
///
/// The receiver list is read as a snapshot for each event: a receiver created or destroyed by a handler joins or
/// leaves from the next event on.

#include "engine/core/math/Vector2.h"
#include "framework/shell/FrameworkBehaviour.h"

class tagTouch;

class ProcBehaviour : public FrameworkBehaviour {
public:
    /// The creation step: the framework's, then a new table of ten finger records.
    void Awake() override;
    /// The per-frame step: nothing while input is off; otherwise the touch list (on devices) or mouse buttons 0, 1
    /// and 2 in this order (wherever the mouse is the pointer).
    void Update() override;

    /// One mouse button into its record: a press this frame dispatches a press; a held button (also in the frame of
    /// its press) a move; a release this frame a release, and a record still pressed although its button is up (its
    /// release was missed while input was off) a release at the mouse position, `vPosition` left as it was.
    virtual void UpdateMouseButton(int button);
    /// Every current touch into its record by phase: began presses, moved moves, ended releases (a release of a
    /// record not pressed only logs the record); stationary and cancelled touches change nothing, so a cancelled
    /// touch stays pressed and owned until the finger's next press (deliberate). Fingers without a record are skipped.
    void UpdateTouches();

    /// Starts a press of `touch` at `position`: drops any owner, sets the last and press positions, zeroes the
    /// distance; then the first receiver whose `ONTOUCHDOWN` answers true becomes the owner. None may take it.
    static void DispatchTouchDown(const engine::Vector2& position, tagTouch* touch);
    /// A move to `position`: nothing when it is the last position (squared distance below 9.9999994e-11); otherwise
    /// adds the step to the distance unless the last position is the zero point (deliberate: a press at (0, 0) counts
    /// no first step), offers `ONDRAG` until a receiver answers true, then records `position` as the last.
    static void DispatchDrag(const engine::Vector2& position, tagTouch* touch);
    /// A release at `position`: adds the last step to the distance (not from the zero point), offers `ONTOUCHUP`
    /// until a receiver answers true, then drops the owner.
    static void DispatchTouchUp(const engine::Vector2& position, tagTouch* touch);
};
