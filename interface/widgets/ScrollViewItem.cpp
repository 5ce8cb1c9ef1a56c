/*
 * Registers the scroll item marker as a component that needs a rectangle.
 */
#include "interface/widgets/ScrollViewItem.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(ScrollViewItem, RectTransformBehaviour) { type.RequiresRect(); }
