/*
 * Adds the asset catalog to the services that the base `Awake` gathers, searching from the own
 * object downwards.
 */
#include "framework/shell/ApplicationBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/assets/CAssets.h"

void ApplicationBehaviour::Awake() {
    ApplicationBehaviourBase::Awake();
    if (engine::GameObject* own = GameObject()) Assets = own->GetComponentInChildren<CAssets>();
}

SCOPESHOT_COMPONENT(ApplicationBehaviour, ApplicationBehaviourBase) {}
