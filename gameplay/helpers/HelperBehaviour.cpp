/*
 * Registers the plain drag handle component, which has no fields to describe.
 */
#include "gameplay/helpers/HelperBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(HelperBehaviour, HelperBehaviourBase) {}
