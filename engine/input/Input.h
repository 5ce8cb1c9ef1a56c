#pragma once
/// This frame's touches, mouse and keys. The window system (or the `--input` script in headless runs) queues raw
/// events during the input poll; `EndPoll` turns them into the state every query below answers until the next poll.
///
/// - Positions are pixels from the bottom left (drawable pixels on scaled displays).
/// - Touches: finger ids 0-9 (events for other ids are dropped), listed in order of press; a touch that ended is
///   listed once more with phase `Ended`, then gone.
/// - Finger 0 also drives mouse button 0 and the mouse position.
/// - A release that arrives in the same poll as its press is held to the next poll, so every press is seen down
///   in one frame and up in a later one (this holds for keys, buttons and fingers; later events of the same key,
///   button or finger wait behind it).

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// One raw event for `Input::Queue`.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, MouseMove, Scroll, FingerDown, FingerMove, FingerUp,
                      FingerCancel };
    Kind kind = Kind::MouseMove;
    KeyCode key = KeyCode::None;
    int button = 0;
    int finger = 0;
    Vector2 position;
    Vector2 scroll;

    /// A key press or release.
    static InputEvent Key(KeyCode key, bool down);
    /// A mouse button press or release at a pixel.
    static InputEvent Button(int button, bool down, const Vector2& position);
    /// The mouse at a pixel.
    static InputEvent MouseMove(const Vector2& position);
    /// Wheel movement.
    static InputEvent Scroll(const Vector2& amount);
    /// A finger event (FingerDown, FingerMove, FingerUp, FingerCancel).
    static InputEvent Finger(Kind kind, int finger, const Vector2& position);
};

class Input {
public:
    /// Touches this frame (ended ones included once).
    static int TouchCount();
    /// The touch at `index` (0..TouchCount()-1); a default touch (logged) for another index.
    static Touch GetTouch(int index);
    /// Buttons 0 (left), 1 (right), 2 (middle); other numbers answer false.
    static bool GetMouseButton(int button);
    /// True in the frame the button went down.
    static bool GetMouseButtonDown(int button);
    /// True in the frame the button went up.
    static bool GetMouseButtonUp(int button);
    /// z is 0.
    static Vector3 MousePosition();
    /// Wheel movement this frame (y positive away from the user).
    static Vector2 MouseScrollDelta();
    /// True while the key is held.
    static bool GetKey(KeyCode key);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    /// Some key or mouse button is held.
    static bool AnyKey();
    /// Some key or mouse button went down this frame.
    static bool AnyKeyDown();

    // --- engine use only ---
    /// Adds a raw event to the current poll.
    static void Queue(const InputEvent& event);
    /// Makes the queued events (after any held from the last poll) this frame's state.
    static void EndPoll();
    /// Focus loss: every held key and button goes up and every touch is cancelled at the next `EndPoll`.
    static void ReleaseAll();
    /// True while finger `id` has a touch that has not ended (queued presses included).
    static bool IsFingerDown(int id);
    /// Forgets everything (tests).
    static void Reset();
};

} // namespace engine::input
