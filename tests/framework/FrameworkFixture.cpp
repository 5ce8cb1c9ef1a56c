/*
 * Defines the component type of CallProbe, with an empty macro body.
 */
#include "FrameworkFixture.h"

#include "engine/core/ComponentType.h"

namespace fwtest {
SCOPESHOT_COMPONENT(CallProbe, engine::Component) {}
} // namespace fwtest
