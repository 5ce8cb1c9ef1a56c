/*
 * Runs the failed view through the same cycle as the clear view: a delayed `ON` queues `funcON`,
 * which calls `ON` with 0 and so meets the checks at opening time. Each view asks the other with
 * `Is(true)`, so a live or queued one blocks the other from opening.
 */
#include "interface/views/ViewFailed.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/views/ViewClear.h"

namespace {
engine::Callback Opening() { return engine::Callback::Static<&ViewFailed::funcON>(); }
} // namespace

void ViewFailed::ON(float delay) {
    if (delay > 0.0f) {
        // An `ON(0.5f)` that follows a queued `ON(1.5f)` posts nothing, so the first delay holds.
        if (!MessageDispatcher::Is(Opening(), nullptr, nullptr)) MessageDispatcher::Post(Opening(), delay, 0);
        return;
    }
    if (Is(true) || ViewClear::Is(true)) return;
    InterfaceLoader::Open("Failed");
}

void ViewFailed::OFF() {
    if (ViewFailed* view = Get()) {
        view->Release();
        // Returns without touching the queue; cancelling is reserved for the case without a live
        // view.
        return;
    }
    if (MessageDispatcher::Is(Opening(), nullptr, nullptr)) MessageDispatcher::Cancel(Opening(), nullptr, nullptr);
}

bool ViewFailed::Is(bool /*queued*/) {
    return static_cast<bool>(instance) || MessageDispatcher::Is(Opening(), nullptr, nullptr);
}

ViewFailed* ViewFailed::Get() { return instance.Get(); }

void ViewFailed::funcON(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { ON(0.0f); }

void ViewFailed::Awake() {
    instance = this;
    InterfaceBehaviour::Awake();
}

void ViewFailed::Start() {
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->OnFailed();
}

void ViewFailed::OnDestroy() {
    // A view that goes away after a newer one registered leaves the newer reference in place.
    if (instance.Raw() == this) instance = nullptr;
    InterfaceBehaviour::OnDestroy();
}

SCOPESHOT_COMPONENT(ViewFailed, ViewBehaviour) {
    type.Static("ON", &ViewFailed::ON);
    type.Static("OFF", &ViewFailed::OFF);
}
