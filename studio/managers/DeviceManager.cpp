#include "studio/managers/DeviceManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"

namespace Ardentix::Standard {

bool DeviceManager::UseVibrate() { return engine::Preferences::GetInt("UseVibrate", 1) == 1; }

void DeviceManager::SetUseVibrate(bool use) { engine::Preferences::SetInt("UseVibrate", use ? 1 : 0); }

void DeviceManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
}

SCOPESHOT_COMPONENT(DeviceManager, engine::Component) {}

} // namespace Ardentix::Standard
