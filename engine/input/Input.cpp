/*
 * Turns raw events into the state that the query functions read for one frame. Queue only stores
 * an event; EndPoll clears the last frame's edges and then passes the waiting events, followed by
 * the new ones, to Apply. An event that Apply refuses goes back on the waiting list, and later
 * events on its channel join it there. All of this lives in one static state without a lock, so
 * polling and queries must not run concurrently.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Log.h"

namespace engine::input {

namespace {
constexpr int kButtons = 3;
constexpr int kFingers = 10;

// `held` lasts from press to release, while `down` and `up` mark the change itself and are cleared
// by the next EndPoll.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::array<Switch, static_cast<std::size_t>(KeyCode::Count)> keys{};
    std::array<Switch, kButtons> buttons{};
    std::vector<Touch> touches;
    Vector2 mouse;
    Vector2 scroll;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> held;  // events waiting for the next poll
};
InputState& S() {
    static InputState state;
    return state;
}

/// Events of one key, button or finger keep their order: once one waits, the later ones wait too.
int Channel(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
    // Channel numbers are the raw key value, 1000 + button or 2000 + finger, so button 1 is 1001
    // and finger 3 is 2003. The ranges stay apart only while key values remain below 1000.
    case K::KeyUp: return static_cast<int>(e.key);
    case K::ButtonDown:
    case K::ButtonUp: return 1000 + e.button;
    case K::FingerDown:
    case K::FingerMove:
    case K::FingerUp:
    case K::FingerCancel: return 2000 + e.finger;
    // Mouse moves and scrolling have no channel: Apply always accepts them, so they never wait and
    // may overtake a button event that does.
    default: return -1;
    }
}

// The pointer refers into the touch vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool IsOver(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

/// False when the event must wait for the next poll.
bool Press(Switch& s) {
    // A repeated press of a held switch is consumed without a second `down` edge.
    if (s.held) return true;
    if (s.up) return false;  // released earlier in this poll: the new press shows next frame
    s.held = true;
    s.down = true;
    return true;
}

bool Release(Switch& s) {
    // A release without a press is consumed and leaves no `up` edge.
    if (!s.held) return true;
    if (s.down) return false;  // pressed in this poll: the release shows next frame
    s.held = false;
    s.up = true;
    return true;
}

// Returns false only when the event must be tried again in the next poll, and in that case has
// changed nothing, so replaying it is harmless. True also covers events dropped for a bad key,
// button or finger number.
bool Apply(const InputEvent& e) {
    InputState& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
        const auto k = static_cast<std::size_t>(e.key);
        if (e.key == KeyCode::None || k >= s.keys.size()) return true;
        return e.kind == K::KeyDown ? Press(s.keys[k]) : Release(s.keys[k]);
    }
    case K::ButtonDown:
    case K::ButtonUp:
        if (e.button < 0 || e.button >= kButtons) return true;
        // The position is taken over only once the switch accepts the event; a waiting click must
        // not move the mouse early.
        if (e.kind == K::ButtonDown ? !Press(s.buttons[static_cast<std::size_t>(e.button)])
                                    : !Release(s.buttons[static_cast<std::size_t>(e.button)]))
            return false;
        s.mouse = e.position;
        return true;
    case K::MouseMove: s.mouse = e.position; return true;
    case K::Scroll: s.scroll += e.scroll; return true;
    case K::FingerDown: {
        if (e.finger < 0 || e.finger >= kFingers) return true;
        if (Touch* t = FindTouch(e.finger)) {
            if (IsOver(*t)) return false;  // the same id ended this frame: one touch per id per frame
            return true;                   // already down
        }
        // Press comes before the touch is added: if button 0 was released in this poll, the whole
        // finger event waits and no touch without its button press is listed. If the button is
        // already held, the touch begins without a new `down` edge.
        if (e.finger == 0 && !Press(s.buttons[0])) return false;
        s.touches.push_back(Touch{e.finger, e.position, Vector2(), TouchPhase::Began});
        if (e.finger == 0) s.mouse = e.position;
        return true;
    }
    case K::FingerMove: {
        Touch* t = e.finger >= 0 && e.finger < kFingers ? FindTouch(e.finger) : nullptr;
        if (!t || IsOver(*t)) return true;
        // Several moves in one poll add up: from x = 10 to 15 and then 18 gives a delta of 5 + 3 =
        // 8.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that began in this poll stays Began even if it moved, otherwise callers would
        // miss its start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (e.finger == 0) s.mouse = e.position;
        return true;
    }
    case K::FingerUp:
    case K::FingerCancel: {
        Touch* t = e.finger >= 0 && e.finger < kFingers ? FindTouch(e.finger) : nullptr;
        if (!t || IsOver(*t)) return true;
        // The end waits one poll so that Began is seen; EndPoll then makes the touch Stationary
        // and the retry passes.
        if (t->phase == TouchPhase::Began) return false;
        if (e.finger == 0) {
            Switch& b = s.buttons[0];
            // The button may already be up through its own event, in which case no second `up`
            // edge is set.
            if (b.held) {
                b.held = false;
                b.up = true;
            }
            s.mouse = e.position;
        }
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == K::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    }
    return true;
}
} // namespace

InputEvent InputEvent::Key(KeyCode key, bool down) {
    InputEvent e;
    e.kind = down ? Kind::KeyDown : Kind::KeyUp;
    e.key = key;
    return e;
}

InputEvent InputEvent::Button(int button, bool down, const Vector2& position) {
    InputEvent e;
    e.kind = down ? Kind::ButtonDown : Kind::ButtonUp;
    e.button = button;
    e.position = position;
    return e;
}

InputEvent InputEvent::MouseMove(const Vector2& position) {
    InputEvent e;
    e.kind = Kind::MouseMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::Scroll(const Vector2& amount) {
    InputEvent e;
    e.kind = Kind::Scroll;
    e.scroll = amount;
    return e;
}

InputEvent InputEvent::Finger(Kind kind, int finger, const Vector2& position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    return e;
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input::GetTouch: no touch " + std::to_string(index) + " (" + std::to_string(touches.size()) +
                     " this frame)");
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

// The range test must come first, since it guards the array index; the same holds for the other
// button and key queries.
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().buttons[static_cast<std::size_t>(b)].held; }
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && S().buttons[static_cast<std::size_t>(b)].down;
}
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().buttons[static_cast<std::size_t>(b)].up; }
Vector3 Input::MousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
Vector2 Input::MouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) {
    const auto k = static_cast<std::size_t>(key);
    return k < S().keys.size() && S().keys[k].held;
}
bool Input::GetKeyDown(KeyCode key) {
    const auto k = static_cast<std::size_t>(key);
    return k < S().keys.size() && S().keys[k].down;
}
bool Input::GetKeyUp(KeyCode key) {
    const auto k = static_cast<std::size_t>(key);
    return k < S().keys.size() && S().keys[k].up;
}

// Finger 0 counts here through mouse button 0; the other fingers do not.
bool Input::AnyKey() {
    const InputState& s = S();
    return std::any_of(s.keys.begin(), s.keys.end(), [](const Switch& k) { return k.held; }) ||
           std::any_of(s.buttons.begin(), s.buttons.end(), [](const Switch& b) { return b.held; });
}

bool Input::AnyKeyDown() {
    const InputState& s = S();
    return std::any_of(s.keys.begin(), s.keys.end(), [](const Switch& k) { return k.down; }) ||
           std::any_of(s.buttons.begin(), s.buttons.end(), [](const Switch& b) { return b.down; });
}

void Input::Queue(const InputEvent& event) { S().queued.push_back(event); }

// The clearing must precede the replay: it wipes edges that new events would set, and it lifts the
// `down`, `up` and Began marks that made events wait. A key's down, up, down queued in one poll
// therefore takes three: the press shows first, the release in the second poll, the new press in
// the third.
void Input::EndPoll() {
    InputState& s = S();
    for (Switch& k : s.keys) k.down = k.up = false;
    for (Switch& b : s.buttons) b.down = b.up = false;
    // remove_if keeps the remaining touches in order, which preserves the order of press.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), IsOver), s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    s.scroll = Vector2();

    std::vector<InputEvent> events;
    // Swapping leaves `held` empty, so refused events can be appended to it while the local list
    // is being walked. Older waiting events go ahead of the new ones to keep each channel in
    // order.
    events.swap(s.held);
    events.insert(events.end(), s.queued.begin(), s.queued.end());
    s.queued.clear();
    std::set<int> waiting;
    for (const InputEvent& e : events) {
        const int channel = Channel(e);
        if (channel >= 0 && waiting.count(channel)) {
            s.held.push_back(e);
            continue;
        }
        if (!Apply(e)) {
            s.held.push_back(e);
            // From here on, later events of this channel are put back untried, so a second press
            // cannot slip ahead of the refused release.
            waiting.insert(channel);
        }
    }
}

// Queues releases instead of clearing the switches, so callers still see the `up` edges and
// Canceled touches after the next EndPoll. With finger 0 down, both a button release and a cancel
// are queued; the cancel then finds the button up and adds no second edge.
void Input::ReleaseAll() {
    InputState& s = S();
    for (std::size_t k = 0; k < s.keys.size(); ++k)
        if (s.keys[k].held) s.queued.push_back(InputEvent::Key(static_cast<KeyCode>(k), false));
    for (int b = 0; b < kButtons; ++b)
        if (s.buttons[static_cast<std::size_t>(b)].held) s.queued.push_back(InputEvent::Button(b, false, s.mouse));
    for (const Touch& t : s.touches)
        if (!IsOver(t)) s.queued.push_back(InputEvent::Finger(InputEvent::Kind::FingerCancel, t.fingerId, t.position));
}

// Starts from the applied touch and then walks the pending events oldest first, `held` before
// `queued`, so a press still waiting for EndPoll already counts.
bool Input::IsFingerDown(int id) {
    InputState& s = S();
    bool down = false;
    if (const Touch* t = FindTouch(id)) down = !IsOver(*t);
    // Events not yet applied decide: the last press or release of this finger wins.
    for (const auto* list : {&s.held, &s.queued})
        for (const InputEvent& e : *list) {
            if (Channel(e) != 2000 + id) continue;
            if (e.kind == InputEvent::Kind::FingerDown) down = true;
            if (e.kind == InputEvent::Kind::FingerUp || e.kind == InputEvent::Kind::FingerCancel) down = false;
        }
    return down;
}

// Queued and waiting events are discarded too, so nothing from before the reset appears in a later
// poll.
void Input::Reset() { S() = InputState{}; }

} // namespace engine::input
