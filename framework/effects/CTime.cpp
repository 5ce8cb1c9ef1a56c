#include "framework/effects/CTime.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CTime, FrameworkBehaviour) {}
