/*
 * Turns the request into one of two fixed log lines and keeps no state.
 */
#include "engine/platform/Network.h"

#include "engine/core/Log.h"

namespace engine::platform {

void Network::SetWifiEnabled(bool enabled) { Log::Info(enabled ? "wifi enabled: true" : "wifi enabled: false"); }

} // namespace engine::platform
