/*
 * Turns the first accepted press or space release into the start of the current stage. ON reuses
 * the registered view and loads the template when there is none, so showing and hiding work on one
 * object. Update checks the input first and then the stage's age, and hides the view before it
 * hands over to the stage.
 */
#include "interface/views/ViewTabToStart.h"

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/input/InputState.h"
#include "framework/util/Utility.h"
#include "gameplay/stage/StageBehaviour.h"

namespace {
// A press still under way from the screen before must not start the stage that has just come up.
constexpr float kStartGuardSeconds = 0.15f;
}

void ViewTabToStart::ON() {
    if (ViewTabToStart* view = Get()) {
        Utility::Activate(view->GameObject());
        return;
    }
    InterfaceLoader::Open("TabToStart");
}

void ViewTabToStart::OFF() {
    if (ViewTabToStart* view = Get()) Utility::Deactivate(view->GameObject());
}

bool ViewTabToStart::Is() { return static_cast<bool>(instance); }

ViewTabToStart* ViewTabToStart::Get() { return instance.Get(); }

void ViewTabToStart::Awake() {
    instance = this;
    InterfaceBehaviour::Awake();
}

void ViewTabToStart::Update() {
    using engine::input::Input;
    // The pointer counts on the way down, and a press on an interface element is left to that
    // element.
    const bool press = Input::GetMouseButtonDown(0) && !InputState::IsPointerOverUI();
    const bool space = Input::GetKeyUp(engine::input::KeyCode::Space);
    if (!press && !space) return;
    StageBehaviour* stage = StageBehaviour::Get();
    // Early input is dropped, not remembered: a press at 0.10 s has to be repeated, one at 0.20 s
    // starts play.
    if (!stage || stage->Since() < kStartGuardSeconds) return;
    Utility::Deactivate(GameObject());
    stage->OnStart();
}

void ViewTabToStart::OnDestroy() {
    InterfaceBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(ViewTabToStart, ViewBehaviour) {
    type.Static("ON", &ViewTabToStart::ON);
    type.Static("OFF", &ViewTabToStart::OFF);
}
