/*
 * Blinks a set of graphics by the game clock and switches its own object off on a press outside
 * the interface. `Awake` collects the graphics once, `Update` toggles them, and the static
 * functions reach the prompt through `instance`.
 */
#include "interface/views/TabToStartBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/input/InputState.h"
#include "framework/util/Utility.h"

namespace {
constexpr double kBlinkPeriod = 2.0;
}

void TabToStartBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    m_graphics.clear();
    if (engine::GameObject* own = GameObject())
        for (engine::ui::Graphic* graphic : own->GetComponentsInChildren<engine::ui::Graphic>(false))
            m_graphics.emplace_back(graphic);
}

void TabToStartBehaviour::Update() {
    const double t = std::fmod(engine::Time::GameTime(), kBlinkPeriod);
    // The cast drops the fraction of the remainder: at game time 4.7 it is 0.7, which becomes 0
    // and hides; at 5.4 it is 1.4, which becomes 1 and shows.
    const bool shown = static_cast<int>(t) != 0;
    for (const auto& entry : m_graphics)
        if (engine::ui::Graphic* graphic = entry.Get()) graphic->SetEnabled(shown);
    // Blinking switches the graphics and not the object, so a press counts during the hidden
    // second too.
    if (engine::input::Input::GetMouseButtonDown(0) && !InputState::IsPointerOverUI()) Utility::Deactivate(GameObject());
}

void TabToStartBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void TabToStartBehaviour::Active() {
    if (TabToStartBehaviour* prompt = instance.Get()) Utility::Activate(prompt->GameObject());
}

bool TabToStartBehaviour::Is() {
    TabToStartBehaviour* prompt = instance.Get();
    engine::GameObject* own = prompt ? prompt->GameObject() : nullptr;
    // Takes the parents into account as well, so a prompt inside a hidden screen reads as false.
    return own && own->ActiveInHierarchy();
}

SCOPESHOT_COMPONENT(TabToStartBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Static("Active", &TabToStartBehaviour::Active);
}
