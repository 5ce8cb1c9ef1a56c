/*
 * Each request becomes one informational log line built from its arguments, and no state links one
 * request to the next.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::platform {

void Haptics::Vibrate(std::int64_t milliseconds) { Log::Info("vibrate " + std::to_string(milliseconds) + " ms"); }

void Haptics::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    std::string times;
    // The comma goes before each element but the first: {0, 100, 50} gives "0,100,50", and an
    // empty pattern gives an empty text.
    for (std::size_t i = 0; i < pattern.size(); ++i) times += (i ? "," : "") + std::to_string(pattern[i]);
    Log::Info("vibrate pattern " + times + " repeat " + std::to_string(repeat));
}

void Haptics::Vibrate() { Log::Info("vibrate default"); }

void Haptics::Cancel() { Log::Info("vibrate cancel"); }

} // namespace engine::platform
