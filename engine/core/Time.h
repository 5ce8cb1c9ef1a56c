#pragma once
/// The engine's clocks. Game code reads time only from here (and dates from engine/platform/Clock).
/// Scaled delta = min(unscaled delta, 1/3 s) x time scale; fixed steps are 0.02 s of scaled time.
/// Headless runs advance exactly 1/60 s of unscaled time per frame, so runs repeat.

namespace engine {

class Time {
public:
    /// Scaled frame time; 0.02 while fixed steps run; exactly 0 at time scale 0.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return 0.02f; }
    /// The real time one fixed step stands for: 0.02 / time scale (0.02 at time scale 0).
    static float FixedUnscaledDeltaTime();
    static float TimeScale();
    /// Clamped to 0..100.
    static void SetTimeScale(float scale);
    /// Scaled seconds since start.
    static double GameTime();
    /// Unscaled seconds since start (frame-based).
    static double UnscaledTime();
    /// Real seconds since start: frame count / 60 in headless runs.
    static double RealTimeSinceStart();
    /// 1 in frame 1; 0 before the first frame.
    static int FrameCount();

    // --- engine use only: the frame loop drives these ---
    static void ResetForRun();
    /// Starts a frame: advances the counters by one unscaled delta; returns the scaled delta gained.
    static double BeginFrame(double unscaledDelta, double realTimeSinceStart);
    static void SetInFixedStep(bool inFixedStep);
    static bool InFixedStep();
};

} // namespace engine
