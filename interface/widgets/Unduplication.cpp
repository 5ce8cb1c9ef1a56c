/*
 * Registers the component type without any fields or methods.
 */
#include "interface/widgets/Unduplication.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(Unduplication, engine::Component) {}
