#pragma once
/// The vibrator bridge. The desktop has no vibrator: each request is one "vibrate ..." log line, and
/// `HasVibrator` is false.

#include <cstdint>
#include <vector>

class AndroidVibrator {
public:
    /// Vibrates for `milliseconds`.
    static void Vibrate(std::int64_t milliseconds);
    /// Vibrates with a pattern of off and on times, repeating from `repeat` (-1: once). Offered.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    /// The platform's default short vibration. Offered.
    static void Vibrate();
    /// Stops a vibration. Offered.
    static void Cancel();
    /// Whether the device has a vibrator. Offered.
    static bool HasVibrator();
};
