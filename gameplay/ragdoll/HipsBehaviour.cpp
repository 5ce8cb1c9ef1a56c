/*
 * Registers the hips as a body part type without fields of its own.
 */
#include "gameplay/ragdoll/HipsBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(HipsBehaviour, JointBehaviour) {}
