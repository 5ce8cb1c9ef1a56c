/*
 * Switches one graphic's enabled state from the game time, with a single warning when there is
 * none.
 */
#include "framework/visual/Flicker.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Flicker::Awake() {
    if (engine::GameObject* own = GameObject()) m_graphic = own->GetComponentInChildren<engine::ui::Graphic>();
}

void Flicker::Update() {
    engine::ui::Graphic* graphic = m_graphic.Get();
    if (!graphic) {
        if (!m_missingLogged) {
            m_missingLogged = true;
            engine::GameObject* own = GameObject();
            engine::Log::Warning("Flicker: no interface graphic on " + (own ? own->Name() : std::string("(none)")) +
                                 "; nothing blinks");
        }
        return;
    }
    // Truncation turns the remainder into 0 or 1: time 4.2 leaves 0.2 and shows, 3.4 leaves 1.4
    // and hides.
    const bool shown = static_cast<long long>(std::fmod(engine::Time::GameTime(), 2.0)) == 0;
    // Written on a change, about once a second, not on each frame.
    if (graphic->Enabled() != shown) graphic->SetEnabled(shown);
}

SCOPESHOT_COMPONENT(Flicker, engine::Component) {}
