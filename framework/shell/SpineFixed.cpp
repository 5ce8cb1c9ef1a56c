/*
 * Registers the component under `TransformBehaviour`, whose creation step and accessor it inherits
 * unchanged.
 */
#include "framework/shell/SpineFixed.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(SpineFixed, TransformBehaviour) {}
