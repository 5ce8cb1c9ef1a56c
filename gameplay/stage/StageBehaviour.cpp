#include "gameplay/stage/StageBehaviour.h"

#include "engine/core/ComponentType.h"

void StageBehaviour::Awake() {
    // Runs once: an accessor read before the engine's creation step has already filled the transform cache.
    if (m_transform) return;
    instance = this;
    StageBehaviourBase::Awake();
}

void StageBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(StageBehaviour, StageBehaviourBase) {}
