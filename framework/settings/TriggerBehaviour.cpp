/*
 * Supplies the reaction that subclasses inherit: a given transform is logged as its object's name
 * with the type in brackets.
 */
#include "framework/settings/TriggerBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

bool TriggerBehaviour::OnTrigger(engine::Transform* transform) {
    if (!transform) return false;
    engine::Log::Info(transform->GameObject()->Name() + " (" + transform->TypeName() + ")");
    return true;
}

SCOPESHOT_COMPONENT(TriggerBehaviour, GameObjectBehaviour) {}
