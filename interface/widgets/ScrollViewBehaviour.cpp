#include "interface/widgets/ScrollViewBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(ScrollViewBehaviour, RectTransformBehaviour) {}
