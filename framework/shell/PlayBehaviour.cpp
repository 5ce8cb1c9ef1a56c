/*
 * Registers the concrete play root under `PlayBehaviourBase`, binding nothing further.
 */
#include "framework/shell/PlayBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(PlayBehaviour, PlayBehaviourBase) {}
