/*
 * Registers the marker type; it exposes no fields or methods.
 */
#include "interface/widgets/Ungrayscale.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(Ungrayscale, engine::Component) {}
