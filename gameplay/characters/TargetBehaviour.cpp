/*
 * Registers the target component type with its base and no fields.
 */
#include "gameplay/characters/TargetBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(TargetBehaviour, TargetBehaviourBase) {}
