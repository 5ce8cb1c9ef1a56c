#include "gameplay/hosts/PlayerBehaviour.h"

#include "engine/core/ComponentType.h"

void PlayerBehaviour::Awake() {
    if (m_transform) return;
    instance = this;
    PlayerBehaviourBase::Awake();
}

void PlayerBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
    PlayerBehaviourBase::OnDestroy();
}

SCOPESHOT_COMPONENT(PlayerBehaviour, PlayerBehaviourBase) {}
