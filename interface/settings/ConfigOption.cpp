/*
 * Keeps a toggle, its marker and its stored integer in step: creation loads the integer, a press
 * flips it, and both paths end in the virtual `Apply`, where subclasses add their own effect.
 */
#include "interface/settings/ConfigOption.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Preferences.h"
#include "framework/util/Utility.h"

void ConfigOption::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (id.empty() && own) id = own->Name();
    if (id.empty()) return;
    // Deliberate: the creation rewrites the key with the value it just read.
    value = engine::Preferences::GetInt(id, 0) != 0;
    Apply();
}

bool ConfigOption::Execute() {
    value = !value;
    Apply();
    return true;
}

void ConfigOption::Apply() {
    // With `inverse` set, a stored 1 makes both sides true and hides the marker; a stored 0 shows
    // it.
    if (value != inverse)
        Utility::Activate(m_on.Get());
    else
        Utility::Deactivate(m_on.Get());
    if (!id.empty()) engine::Preferences::SetInt(id, value ? 1 : 0);
}

SCOPESHOT_COMPONENT(ConfigOption, ButtonBehaviour) {
    type.Field("id", &ConfigOption::id);
    type.Field("m_on", &ConfigOption::m_on);
    type.Field("inverse", &ConfigOption::inverse);
}
