/*
 * Applies a vibration toggle and passes the result on to the device manager.
 */
#include "interface/settings/ConfigVibrate.h"

#include "engine/core/ComponentType.h"
#include "framework/settings/ConfigPrefs.h"
#include "studio/managers/DeviceManager.h"

void ConfigVibrate::Apply() {
    // Has to run first, as it stores the switch that is read back below.
    ConfigOption::Apply();
    Ardentix::Standard::DeviceManager::SetUseVibrate(ConfigPrefs::IsVibrationOn());
}

SCOPESHOT_COMPONENT(ConfigVibrate, ConfigOption) {}
