#pragma once
/// The game's calendar clock: the run's start time plus the engine's real time since start, so dates advance with the
/// run and repeat exactly under the same `--clock` and input (headless real time is simulated).

#include "engine/platform/DateTime.h"

namespace engine::platform {

class Clock {
public:
    /// The start time plus `engine::Time::RealTimeSinceStart()`. Until a start time is set, the first call fixes it
    /// from the wall clock.
    static DateTime Now();
    /// Midnight of `Now()`.
    static DateTime Today();

    /// Fixes the moment the run started (the executable: `--clock` or the wall clock at start-up; tests: in code).
    static void SetStartTime(DateTime start);
    /// The start time in use; fixes it from the wall clock when none was set.
    static DateTime StartTime();
    /// Forgets the start time, so that the next read fixes it from the wall clock again.
    static void ClearStartTime();

    /// The local wall clock right now. The only reader of real local time in the engine; game code uses `Now()`.
    static DateTime WallClockNow();
};

} // namespace engine::platform
