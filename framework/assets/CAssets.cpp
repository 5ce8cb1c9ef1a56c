#include "framework/assets/CAssets.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(CAssets, engine::Component) {}
