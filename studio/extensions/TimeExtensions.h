#pragma once
/// Shared wait objects for timed routines: one per distinct duration, so that repeated waits of the same length create
/// nothing new. Waits are immutable descriptors; each routine awaiting one keeps its own deadline.

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace Ardentix::Standard {

class TimeExtensions {
public:
    /// Exact float equality and the standard float hash; a NaN duration is never found again (callers pass none).
    struct FloatComparer {
        bool operator()(float x, float y) const { return x == y; }
        std::size_t operator()(float x) const { return std::hash<float>{}(x); }
    };
    using IntervalMap = std::unordered_map<float, engine::Wait, FloatComparer, FloatComparer>;

    /// The cached scaled-time wait of `seconds`; made and cached on the first request of that duration.
    static const engine::Wait& WaitForSeconds(float seconds);
    /// The cached real-time (unscaled) wait of `seconds`; made and cached on the first request.
    static const engine::Wait& WaitForSecondsRealtime(float seconds);
    /// The one wait that resumes at the end of the current frame.
    static const engine::Wait& WaitForEndOfFrame();
    /// The one wait that resumes after the next physics step.
    static const engine::Wait& WaitForFixedUpdate();
    /// The one wait that resumes in the next frame (used by the per-frame condition routine).
    static const engine::Wait& WaitForNextFrame();

private:
    struct State {
        IntervalMap timeInterval;
        IntervalMap realTimeInterval;
        engine::Wait endOfFrameInterval = engine::Wait::EndOfFrame();
        engine::Wait fixedUpdateInterval = engine::Wait::FixedStep();
        engine::Wait nextFrameInterval = engine::Wait::NextFrame();
        State();
    };
    // Created together on first use and kept for the life of the process; entries are never removed.
    static State& Get();
};

} // namespace Ardentix::Standard
