#pragma once
/// The stored dates of the rewards ("Roulette.Time", "OfflineTime", "Weekly.Reward"): local dates and times on the
/// engine's calendar clock, kept as text in the one fixed form "yyyy-MM-dd HH:mm:ss" so that they read back whatever
/// the machine's language. The store is user-editable, so every reader must be ready for text that is not a date.

#include <string_view>

#include "engine/platform/DateTime.h"

class RewardClock {
public:
    /// The engine's calendar clock now (the run's start time plus the real time run).
    static engine::platform::DateTime Now();
    /// Stores `moment` under `key` in the fixed form.
    static void Store(std::string_view key, const engine::platform::DateTime& moment);
    /// Stores `Now()` under `key`.
    static void StoreNow(std::string_view key);
    /// True and `out` set when `key` holds a readable date; false (nothing logged, `out` untouched) when it is absent
    /// or empty; false with one log line naming the key when it holds text that is no date.
    static bool Read(std::string_view key, engine::platform::DateTime& out);
};
