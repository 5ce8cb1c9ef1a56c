#pragma once
/// A placeholder for local notifications: no state and no operations; nothing uses it.

#include "engine/core/Component.h"

namespace Ardentix::Standard {

class NotificationManager : public engine::Component {};

} // namespace Ardentix::Standard
