/*
 * Copies one frame of touches and mouse state from engine/input into a PointerFrame, and registers
 * the resolver that turns an interface object into a screen point.
 */
#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/ui/RectUtility.h"

namespace engine::ui {

namespace {
PointerFrame::Phase PhaseOf(input::TouchPhase phase) {
    switch (phase) {
    case input::TouchPhase::Began: return PointerFrame::Phase::Began;
    case input::TouchPhase::Moved: return PointerFrame::Phase::Moved;
    case input::TouchPhase::Stationary: return PointerFrame::Phase::Stationary;
    case input::TouchPhase::Ended: return PointerFrame::Phase::Ended;
    case input::TouchPhase::Canceled: return PointerFrame::Phase::Canceled;
    }
    // Reached only by a value outside the enumerators; such a touch is reported as neither
    // starting nor ending.
    return PointerFrame::Phase::Stationary;
}

// Input scripts press interface objects by path at their rectangle's centre.
[[maybe_unused]] const bool kResolverInstalled = [] {
    // Registration happens while this file's namespace constants are initialised; the bool exists
    // to give the lambda a place to run.
    input::ScriptTargets::SetInterfacePointResolver(
        [](GameObject& object, Vector2& point) { return ScreenCenterOf(object, point); });
    return true;
}();
} // namespace

void PointerInput::Read(PointerFrame& frame) {
    // Callers may reuse a frame: without this reset the touches appended below would pile up on
    // the last frame's.
    frame = PointerFrame{};
    const int count = input::Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const input::Touch t = input::Input::GetTouch(i);
        frame.touches.push_back(PointerFrame::Touch{t.fingerId, t.position, PhaseOf(t.phase)});
    }
    const Vector3 mouse = input::Input::MousePosition();
    frame.mousePosition = Vector2(mouse.x, mouse.y);
    for (int b = 0; b < 3; ++b) {
        frame.mouseDown[b] = input::Input::GetMouseButtonDown(b);
        frame.mouseHeld[b] = input::Input::GetMouseButton(b);
        frame.mouseUp[b] = input::Input::GetMouseButtonUp(b);
    }
    frame.scrollDelta = input::Input::MouseScrollDelta();
}

} // namespace engine::ui
