/*
 * Publishes the component through the static `instance`: the latest `Awake` wins, and destroying
 * an older one leaves the newer reference alone.
 */
#include "framework/settings/SystemBehaviour.h"

#include "engine/core/ComponentType.h"

void SystemBehaviour::Awake() {
    TransformBehaviour::Awake();
    instance = this;
}

void SystemBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

SystemBehaviour* SystemBehaviour::Get() { return instance.Get(); }

SCOPESHOT_COMPONENT(SystemBehaviour, TransformBehaviour) {
    type.Field("ScorePerDamage", &SystemBehaviour::ScorePerDamage);
    type.Field("fFailedFastRewind", &SystemBehaviour::fFailedFastRewind);
}
