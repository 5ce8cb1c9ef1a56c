/*
 * Opens, queues and closes the clear view through static calls. A delayed `ON` posts `funcON` to
 * the dispatcher, and that calls `ON` again without a delay, so the checks against both views run
 * at the moment of opening.
 */
#include "interface/views/ViewClear.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/views/ViewFailed.h"

namespace {
// Posting, looking up and cancelling all have to name the same callback, so they share this one.
engine::Callback Opening() { return engine::Callback::Static<&ViewClear::funcON>(); }
} // namespace

void ViewClear::ON(float delay) {
    if (delay > 0.0f) {
        if (!MessageDispatcher::Is(Opening(), nullptr, nullptr)) MessageDispatcher::Post(Opening(), delay, 0);
        return;
    }
    // `Is(true)` counts queued openings too, so a delayed opening passes only if its own message
    // has left the queue before `funcON` runs.
    if (Is(true) || ViewFailed::Is(true)) return;
    InterfaceLoader::Open("Clear");
}

void ViewClear::OFF() {
    if (ViewClear* view = Get()) {
        view->Release();
        // An opening that is still queued at this point is left to `OnDestroy`, which cancels it.
        return;
    }
    if (MessageDispatcher::Is(Opening(), nullptr, nullptr)) MessageDispatcher::Cancel(Opening(), nullptr, nullptr);
}

bool ViewClear::Is(bool queued) {
    if (instance) return true;
    return queued && MessageDispatcher::Is(Opening(), nullptr, nullptr);
}

ViewClear* ViewClear::Get() { return instance.Get(); }

void ViewClear::funcON(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { ON(0.0f); }

void ViewClear::Awake() {
    instance = this;
    InterfaceBehaviour::Awake();
}

void ViewClear::Start() {
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->OnClear();
}

void ViewClear::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
    MessageDispatcher::Cancel(Opening(), nullptr, nullptr);
    InterfaceBehaviour::OnDestroy();
}

SCOPESHOT_COMPONENT(ViewClear, ViewBehaviour) {
    type.Static("ON", &ViewClear::ON);
    type.Static("OFF", &ViewClear::OFF);
}
