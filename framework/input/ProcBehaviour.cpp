/*
 * Turns raw mouse or touch input into press, move and release events and offers each to the
 * receivers until one takes it. Update picks the input source and writes the finger's record in
 * TouchTable; the Dispatch methods then maintain its last position, travelled distance and owner
 * around the offer. Handlers read that record while they run, so the order of writes before and
 * after each offer matters.
 */
#include "framework/input/ProcBehaviour.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "framework/input/InputState.h"
#include "framework/input/TouchBehaviour.h"
#include "framework/input/TouchTable.h"
#include "framework/util/PlatformUtility.h"

namespace {

// Below this squared length two points are the same point.
constexpr float kSamePoint = 9.9999994e-11f;

// Offers one event to the receivers in order until one answers true; returns that receiver. The list is copied
// first so that handlers may create or destroy receivers; the copy reuses one buffer (no allocation per event once
// it has grown), and only a dispatch nested inside a handler takes a buffer of its own.
template <class Offer>
TouchBehaviour* OfferInOrder(Offer&& offer) {
    static std::vector<engine::Ref<TouchBehaviour>> shared;
    static int depth = 0;
    std::vector<engine::Ref<TouchBehaviour>> nested;
    // A nested dispatch that refilled the shared buffer would invalidate the outer loop's
    // iterators, so it works on its own vector.
    std::vector<engine::Ref<TouchBehaviour>>& snapshot = depth == 0 ? shared : nested;
    snapshot.assign(TouchBehaviour::GetList().begin(), TouchBehaviour::GetList().end());
    ++depth;
    TouchBehaviour* taker = nullptr;
    for (const engine::Ref<TouchBehaviour>& ref : snapshot) {
        TouchBehaviour* receiver = ref.Get();
        if (receiver && offer(*receiver)) {
            taker = receiver;
            break;
        }
    }
    --depth;
    // Clearing drops the references but keeps the capacity for the next event.
    if (depth == 0) snapshot.clear();
    return taker;
}

engine::Vector2 MousePoint() {
    const engine::Vector3 mouse = engine::input::Input::MousePosition();
    return {mouse.x, mouse.y};
}

} // namespace

void ProcBehaviour::Awake() {
    FrameworkBehaviour::Awake();
    TouchTable::Create();
}

void ProcBehaviour::Update() {
    // Records are left as they are while input is off, so one can still be marked pressed when
    // polling resumes.
    if (!InputState::enabled) return;
    if (!PlatformUtility::IsWindows()) {
        UpdateTouches();
        return;
    }
    for (int button = 0; button < 3; ++button) UpdateMouseButton(button);
}

void ProcBehaviour::UpdateMouseButton(int button) {
    using engine::input::Input;
    tagTouch* touch = TouchTable::Get(button);
    if (!touch) return;
    if (Input::GetMouseButtonDown(button)) {
        touch->pressed = true;
        touch->vPosition = MousePoint();
        DispatchTouchDown(touch->vPosition, touch);
    }
    // In the frame of the press this offers nothing, because the press has just set vLast to the
    // same point. The three tests are separate so that a click shorter than a frame still gives
    // both press and release.
    if (Input::GetMouseButton(button)) {
        touch->vPosition = MousePoint();
        DispatchDrag(touch->vPosition, touch);
    }
    if (Input::GetMouseButtonUp(button)) {
        touch->pressed = false;
        touch->vPosition = MousePoint();
        DispatchTouchUp(touch->vPosition, touch);
    } else if (touch->pressed && !Input::GetMouseButton(button)) {
        // Pressed, then input off, button let go, input on again: no up event is seen in this
        // frame, yet the flag is still set, so the receivers get their release here.
        touch->pressed = false;
        DispatchTouchUp(MousePoint(), touch);
    }
}

void ProcBehaviour::UpdateTouches() {
    using engine::input::Input;
    using engine::input::TouchPhase;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const engine::input::Touch current = Input::GetTouch(i);
        // Looked up by finger id, not by list position, so a finger keeps its record when another
        // one lifts.
        tagTouch* touch = TouchTable::Get(current.fingerId);
        if (!touch) continue;
        switch (current.phase) {
        case TouchPhase::Began:
            touch->pressed = true;
            touch->vPosition = current.position;
            DispatchTouchDown(current.position, touch);
            break;
        case TouchPhase::Moved:
            touch->vPosition = current.position;
            DispatchDrag(current.position, touch);
            break;
        case TouchPhase::Ended:
            if (touch->pressed) {
                touch->pressed = false;
                touch->vPosition = current.position;
                DispatchTouchUp(current.position, touch);
            } else {
                engine::Log::Info(touch->ToString());
            }
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
        }
    }
}

void ProcBehaviour::DispatchTouchDown(const engine::Vector2& position, tagTouch* touch) {
    if (!touch) return;
    // A cancelled touch can leave an owner behind; it must go before the new press is offered.
    touch->Release();
    touch->vLast = position;
    touch->vDown = position;
    touch->fDistance = 0.0f;
    TouchBehaviour* owner =
        OfferInOrder([&](TouchBehaviour& receiver) { return receiver.ONTOUCHDOWN(position, touch); });
    // Ownership begins after the handler has answered, so the record has no owner yet inside
    // ONTOUCHDOWN.
    if (owner) touch->Capture(owner, position);
}

void ProcBehaviour::DispatchDrag(const engine::Vector2& position, tagTouch* touch) {
    if (!touch) return;
    if ((touch->vLast - position).SqrMagnitude() < kSamePoint) return;
    // Sums the path, not the displacement: (100, 100) to (103, 104) and back adds 5 twice, giving
    // 10.
    if (touch->vLast.SqrMagnitude() >= kSamePoint) touch->fDistance += engine::Vector2::Distance(touch->vLast, position);
    OfferInOrder([&](TouchBehaviour& receiver) { return receiver.ONDRAG(position, touch); });
    // Written last, so that handlers can take their step as position minus vLast.
    touch->vLast = position;
}

void ProcBehaviour::DispatchTouchUp(const engine::Vector2& position, tagTouch* touch) {
    if (!touch) return;
    if (touch->vLast.SqrMagnitude() >= kSamePoint) touch->fDistance += engine::Vector2::Distance(touch->vLast, position);
    OfferInOrder([&](TouchBehaviour& receiver) { return receiver.ONTOUCHUP(position, touch); });
    // Dropped only after the offer, since receivers test ownership inside ONTOUCHUP.
    touch->Release();
}

SCOPESHOT_COMPONENT(ProcBehaviour, FrameworkBehaviour) {}
