/*
 * Keeps the latest awakened finish marker reachable through `Get` until that marker is destroyed.
 */
#include "gameplay/stage/FinishBehaviour.h"

#include "engine/core/ComponentType.h"

void FinishBehaviour::Awake() {
    instance = this;
    FinishBehaviourBase::Awake();
}

void FinishBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(FinishBehaviour, FinishBehaviourBase) {}
