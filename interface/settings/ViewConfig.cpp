#include "interface/settings/ViewConfig.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/settings/ConfigPrefs.h"
#include "studio/managers/DeviceManager.h"

void ViewConfig::ON() { InterfaceLoader::Open("Config"); }

void ViewConfig::Awake() {
    const bool first = !m_transform;
    ViewBehaviour::Awake();
    if (!first) return;
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_options.clear();
    for (ConfigOption* option : own->GetComponentsInChildren<ConfigOption>()) m_options.emplace_back(option);
}

// Deliberate: the studio root reacts to the same back key as well; both act.
void ViewConfig::Update() {
    using engine::input::Input;
    if (Input::GetKeyUp(engine::input::KeyCode::Escape) || Input::GetMouseButtonUp(1)) engine::Destroy(GameObject());
}

void ViewConfig::OnDestroy() {
    ViewBehaviour::OnDestroy();
    Save();
}

// The options below may be going in the same destruction pass; they stay readable until the pass ends.
void ViewConfig::Save() {
    for (const auto& entry : m_options) {
        const ConfigOption* option = entry.Get();
        if (option && !option->id.empty()) engine::Preferences::SetInt(option->id, option->value ? 1 : 0);
    }
    [[maybe_unused]] const bool music = ConfigPrefs::IsBgsoundOn();
    Ardentix::Standard::DeviceManager::SetUseVibrate(ConfigPrefs::IsVibrationOn());
}

SCOPESHOT_COMPONENT(ViewConfig, ViewBehaviour) {
    type.RequiresRect();
    type.Static("ON", &ViewConfig::ON);
}
