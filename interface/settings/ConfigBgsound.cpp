#include "interface/settings/ConfigBgsound.h"

#include "engine/core/ComponentType.h"
#include "framework/settings/ConfigPrefs.h"

void ConfigBgsound::Apply() {
    ConfigOption::Apply();
    // Deliberate: the flag is read back and applied to nothing; no music listens to this switch.
    [[maybe_unused]] const bool on = ConfigPrefs::IsBgsoundOn();
}

SCOPESHOT_COMPONENT(ConfigBgsound, ConfigOption) {}
