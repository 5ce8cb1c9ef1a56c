/*
 * Registers this item type as a component directly over the button base.
 */
#include "interface/buttons/ItemBehaviourBase.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(ItemBehaviourBase, ButtonBehaviour) {}
