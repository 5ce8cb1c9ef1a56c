#include "framework/sound/CSound.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CSound, FrameworkBehaviour) {}
