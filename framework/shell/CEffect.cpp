/*
 * Registers the component under `FrameworkBehaviour`, with no fields or methods bound.
 */
#include "framework/shell/CEffect.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CEffect, FrameworkBehaviour) {}
