/*
 * Registers the player's tag over its base and requires a rectangle on its object.
 */
#include "gameplay/tags/PlayerInfoBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(PlayerInfoBehaviour, PlayerInfoBehaviourBase) { type.RequiresRect(); }
