/*
 * Keeps all clocks in one file-level struct that BeginFrame advances once per call and the getters
 * read.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clocks {
    double unscaledDelta = 0;
    double scaledDelta = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};
Clocks g;
constexpr double kMaxDelta = 1.0 / 3.0;
} // namespace

float Time::DeltaTime() {
    // Inside a fixed step, callers get the step length instead of the frame's delta, so the same
    // movement code works in both.
    if (g.inFixedStep) return g.timeScale == 0 ? 0.0f : FixedDeltaTime();
    return static_cast<float>(g.scaledDelta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(g.unscaledDelta); }
// At time scale 0.5 a step stands for 0.04 s; the zero case avoids a division by zero.
float Time::FixedUnscaledDeltaTime() { return g.timeScale == 0 ? 0.02f : 0.02f / g.timeScale; }
float Time::TimeScale() { return g.timeScale; }
void Time::SetTimeScale(float scale) {
    if (scale != scale) return;  // NaN would poison game time for the rest of the run
    g.timeScale = std::clamp(scale, 0.0f, 100.0f);
}
double Time::GameTime() { return g.gameTime; }
double Time::UnscaledTime() { return g.unscaledTime; }
double Time::RealTimeSinceStart() { return g.realTime; }
int Time::FrameCount() { return g.frameCount; }

void Time::ResetForRun() { g = Clocks{}; }

double Time::BeginFrame(double unscaledDelta, double realTimeSinceStart) {
    g.frameCount += 1;
    g.unscaledDelta = unscaledDelta;
    g.unscaledTime += unscaledDelta;
    g.realTime = realTimeSinceStart;
    // Only the scaled clock is capped: a 0.5 s frame at scale 2 adds about 0.667 s of game time,
    // but the full 0.5 s to unscaled time.
    g.scaledDelta = g.timeScale == 0 ? 0.0 : std::min(unscaledDelta, kMaxDelta) * g.timeScale;
    g.gameTime += g.scaledDelta;
    return g.scaledDelta;
}

void Time::SetInFixedStep(bool inFixedStep) { g.inFixedStep = inFixedStep; }
bool Time::InFixedStep() { return g.inFixedStep; }

} // namespace engine
