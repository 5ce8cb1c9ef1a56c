#include "framework/sound/SoundControllerBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SoundControllerBase::Start() {
    Button = FindSound("Button");
    Coin = FindSound("Coin");
    Reload = FindSound("Reload");
    Shoot = FindSound("Shoot");
}

SoundComponent* SoundControllerBase::FindSound(std::string_view name) {
    engine::Transform* own = Transform();
    if (!own) return nullptr;
    // By exact name among the direct children only: the engine's Find would also read "a/b" as a path.
    for (int i = 0; i < own->ChildCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        if (child && child->GameObject()->Name() == name)
            return child->GameObject()->GetComponentInChildren<SoundComponent>();
    }
    return nullptr;
}

SCOPESHOT_COMPONENT(SoundControllerBase, TransformBehaviour) {}
