/*
 * Registers the safe-area marker as a component that needs a rectangle.
 */
#include "interface/widgets/SafeAreaBehaviour.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(SafeAreaBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
