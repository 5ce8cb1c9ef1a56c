/*
 * Adds a larger icon and a marker to a tab's selected state. OnSelect and Unselect mirror each
 * other, so a visual change made in one needs its counterpart in the other. Both depend on the
 * scaler that Awake looks up.
 */
#include "interface/widgets/MainTabBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"

void MainTabBehaviour::Awake() {
    // Read before the base step, which may change the flag; on a repeated call the scaler found
    // earlier is kept.
    const bool first = !m_created;
    TabBehaviour::Awake();
    if (!first) return;
    engine::GameObject* own = GameObject();
    // The scaler disables itself at creation, so look among inactive parts too.
    m_icon = own ? own->GetComponentInChildren<ScaleBehaviour>(true) : nullptr;
}

void MainTabBehaviour::OnSelect() {
    TabBehaviour::OnSelect();
    ScaleIcon(1.65f);
    Utility::Activate(m_select.Get());
}

void MainTabBehaviour::Unselect() {
    TabBehaviour::Unselect();
    ScaleIcon(1.0f);
    Utility::Deactivate(m_select.Get());
}

// Duration, power and delay of -1 keep the scaler's own values.
void MainTabBehaviour::ScaleIcon(float scale) {
    ScaleBehaviour* icon = m_icon.Get();
    if (!icon) {
        // Logged once per tab, since each selection change comes through here; the marker still
        // switches without a scaler.
        if (!m_missingIconLogged) {
            m_missingIconLogged = true;
            engine::GameObject* own = GameObject();
            engine::Log::Warning("MainTabBehaviour: no icon scaler below " + (own ? own->Name() : std::string("?")));
        }
        return;
    }
    icon->ON(engine::Vector3(scale, scale, 1.0f), -1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
}

SCOPESHOT_COMPONENT(MainTabBehaviour, TabBehaviour) { type.Field("m_select", &MainTabBehaviour::m_select); }
