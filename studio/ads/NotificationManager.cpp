/*
 * Registers the component type without any fields or methods.
 */
#include "studio/ads/NotificationManager.h"

#include "engine/core/ComponentType.h"

namespace Ardentix::Standard {

SCOPESHOT_COMPONENT(NotificationManager, engine::Component) {}

} // namespace Ardentix::Standard
