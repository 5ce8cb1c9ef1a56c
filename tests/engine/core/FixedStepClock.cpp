// Fixed steps of 0.02 s of scaled time: how many run per frame at several frame times and time scales, the catch-up
// cap, and the clocks' readings.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

class FixedSteps : public testsupport::EngineTest {};

TEST_F(FixedSteps, StepsPerFrameFollowTheAccumulatedScaledTime) {
    struct Case {
        double frameTime;
        float scale;
        int frames;
        int expectedSteps;  // total over the frames
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 60, 50},   // 1 s of game time
        {0.02, 1.0f, 10, 10},         // exactly one step a frame
        {0.05, 1.0f, 4, 10},          // 2.5 steps a frame
        {1.0 / 60.0, 0.5f, 60, 25},   // half speed
        {1.0 / 60.0, 0.0f, 30, 0},    // paused game time runs no step
        {1.0, 1.0f, 1, 16},           // 1/3 s cap, then the 16-step cap
        {1.0 / 60.0, 3.0f, 20, 50},   // faster game time
    };
    for (const Case& c : cases) {
        engine::Engine::ResetForTests();
        engine::Engine::SetHeadlessFrameTimeForTests(c.frameTime);
        engine::Time::SetTimeScale(c.scale);
        int total = 0;
        for (int i = 0; i < c.frames; ++i) {
            Step();
            total += engine::Engine::LastFixedSteps();
        }
        EXPECT_EQ(total, c.expectedSteps) << "frame time " << c.frameTime << ", scale " << c.scale;
    }
}

TEST_F(FixedSteps, ClocksReadScaledUnscaledAndFrameCount) {
    engine::Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::GameTime(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedUnscaledDeltaTime(), 0.04f);
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedUnscaledDeltaTime(), 0.02f);
    engine::Time::SetTimeScale(500.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 100.0f);
}

} // namespace
