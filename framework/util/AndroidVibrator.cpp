/*
 * Hands vibration requests to the engine's haptics one to one; it keeps no state and checks no
 * argument, so ranges and pattern rules are those of the haptics layer.
 */
#include "framework/util/AndroidVibrator.h"

#include "engine/platform/Haptics.h"

void AndroidVibrator::Vibrate(std::int64_t milliseconds) { engine::platform::Haptics::Vibrate(milliseconds); }

void AndroidVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    engine::platform::Haptics::Vibrate(pattern, repeat);
}

void AndroidVibrator::Vibrate() { engine::platform::Haptics::Vibrate(); }

void AndroidVibrator::Cancel() { engine::platform::Haptics::Cancel(); }

bool AndroidVibrator::HasVibrator() { return engine::platform::Haptics::HasVibrator(); }
