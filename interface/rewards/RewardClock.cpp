/*
 * Keeps calendar times as preference text: writing goes through Store, reading through Read, which
 * reports failure by its return value.
 */
#include "interface/rewards/RewardClock.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"

engine::platform::DateTime RewardClock::Now() { return engine::platform::Clock::Now(); }

void RewardClock::Store(std::string_view key, const engine::platform::DateTime& moment) {
    engine::Preferences::SetString(key, moment.ToString());
}

void RewardClock::StoreNow(std::string_view key) { Store(key, Now()); }

bool RewardClock::Read(std::string_view key, engine::platform::DateTime& out) {
    if (!engine::Preferences::HasKey(key)) return false;
    const std::string text = engine::Preferences::GetString(key);
    if (text.empty()) return false;
    if (engine::platform::DateTime::Parse(text, out)) return true;
    // The bad text stays stored, so each later Read of this key warns again until a caller stores
    // a fresh date.
    engine::Log::Warning("stored date \"" + std::string(key) + "\" cannot be read (\"" + text +
                         "\"); counted as absent");
    return false;
}
