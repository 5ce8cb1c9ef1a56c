#pragma once
/// Vibration on a desktop that has no vibrator: every request is logged as one "vibrate ..." line and nothing moves.

#include <cstdint>
#include <vector>

namespace engine::platform {

class Haptics {
public:
    /// Logs "vibrate <ms> ms".
    static void Vibrate(std::int64_t milliseconds);
    /// Logs "vibrate pattern <a,b,...> repeat <repeat>" (pattern: alternating off and on times in ms; repeat: the
    /// index to repeat from, -1 for none).
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    /// Logs "vibrate default".
    static void Vibrate();
    /// Logs "vibrate cancel".
    static void Cancel();
    /// Always false: a desktop has no vibrator.
    static bool HasVibrator() { return false; }
};

} // namespace engine::platform
