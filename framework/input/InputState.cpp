#include "framework/input/InputState.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

bool InputState::IsPointerOverUI() {
    engine::ui::EventSystem& events = engine::ui::EventSystem::Current();
    return events.IsPointerOverObject() || events.SelectedObject() != nullptr;
}

void InputState::funcSetEnabled(engine::BoxPtr wParam, engine::BoxPtr) {
    if (engine::Box::IsExactly<bool>(wParam)) enabled = engine::Box::As<bool>(wParam);
}

namespace {
// The switch belongs to one run: a new run (tests reset the engine) starts with input on.
class InputSwitchRunState final : public engine::EngineSystem {
public:
    void Reset() override { InputState::enabled = true; }
};
InputSwitchRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);
} // namespace
