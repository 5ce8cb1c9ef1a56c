#include "interface/rewards/OfflineReward.h"

#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"

void OfflineReward::Refresh() { engine::Preferences::SetString("OfflineTime", engine::platform::Clock::Now().ToString()); }
