/*
 * Registers the host tag over its base and requires a rectangle on its object.
 */
#include "gameplay/tags/HostInfoBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(HostInfoBehaviour, HostInfoBehaviourBase) { type.RequiresRect(); }
