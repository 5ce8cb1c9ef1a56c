/*
 * Declares the phase component on top of `FrameworkBehaviour` and lists no methods.
 */
#include "framework/effects/PhaseBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(PhaseBehaviour, FrameworkBehaviour) {}
