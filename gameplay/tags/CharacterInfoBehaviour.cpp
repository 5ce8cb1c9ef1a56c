/*
 * Registers the character tag over its base and requires a rectangle on its object.
 */
#include "gameplay/tags/CharacterInfoBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CharacterInfoBehaviour, CharacterInfoBehaviourBase) { type.RequiresRect(); }
