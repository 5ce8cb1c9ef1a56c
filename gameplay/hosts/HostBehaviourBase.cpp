#include "gameplay/hosts/HostBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "gameplay/hosts/PlayerBehaviour.h"

HostBehaviourBase::~HostBehaviourBase() = default;

bool HostBehaviourBase::IsPlayer() const {
    return static_cast<const HostBehaviourBase*>(PlayerBehaviour::Get()) == this;
}

SCOPESHOT_COMPONENT(HostBehaviourBase, CharacterBehaviour) {}
