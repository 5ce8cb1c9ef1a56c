#include "gameplay/hosts/PlayerBehaviourBase.h"

#include "engine/core/ComponentType.h"

PlayerBehaviourBase::~PlayerBehaviourBase() = default;

SCOPESHOT_COMPONENT(PlayerBehaviourBase, HostBehaviour) {}
