#include "studio/managers/GameManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"

namespace Ardentix::Standard {

void GameManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GameObject());
}

SCOPESHOT_COMPONENT(GameManager, engine::Component) {}

} // namespace Ardentix::Standard
