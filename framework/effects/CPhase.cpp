#include "framework/effects/CPhase.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CPhase, FrameworkBehaviour) {}
