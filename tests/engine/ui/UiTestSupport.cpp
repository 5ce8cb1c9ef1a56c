/*
 * Expands the component macro for Probe with an empty body.
 */
#include "UiTestSupport.h"

#include "engine/core/ComponentType.h"

namespace uitest {

SCOPESHOT_COMPONENT(Probe, engine::Component) {}

} // namespace uitest
