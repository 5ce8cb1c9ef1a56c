/*
 * Registers the component directly under the engine's base, with no fields or methods bound.
 */
#include "framework/shell/NewBehaviourScript.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(NewBehaviourScript, engine::Component) {}
