/*
 * Registers the plain item as a component over the button base.
 */
#include "interface/buttons/ItemBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(ItemBehaviour, ButtonBehaviour) {}
