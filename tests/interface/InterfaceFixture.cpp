/*
 * Registers the component `StageProbe` with `GenericStageBehaviour` as its base.
 */
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"

#include "engine/core/ComponentType.h"

namespace uitest {
SCOPESHOT_COMPONENT(StageProbe, GenericStageBehaviour) {}
} // namespace uitest
