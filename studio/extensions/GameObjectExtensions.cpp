#include "studio/extensions/GameObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Ardentix::Standard {

void GameObjectExtensions::SetLayer(engine::GameObject* parent, int layer, bool includeChildren) {
    if (!parent) {
        engine::Log::Warning("GameObjectExtensions.SetLayer: no object");
        return;
    }
    parent->SetLayer(layer);
    if (!includeChildren) return;
    // The subtree's transforms include the parent's own, so it is visited again; that is harmless and kept.
    for (engine::Transform* t : parent->GetComponentsInChildren<engine::Transform>(true))
        if (engine::GameObject* go = t->GameObject()) go->SetLayer(layer);
}

} // namespace Ardentix::Standard
