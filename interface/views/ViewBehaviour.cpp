/*
 * Registers the common view type as a component without fields.
 */
#include "interface/views/ViewBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(ViewBehaviour, InterfaceBehaviour) {}
