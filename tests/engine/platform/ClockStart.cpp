// The calendar clock: a fixed start time plus the engine's real time since start, so dates advance with the run
// and repeat under the same start.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

using engine::Time;
using engine::platform::Clock;
using engine::platform::DateTime;

namespace {

class ClockStart : public ::testing::Test {
protected:
    void SetUp() override { Time::ResetForRun(); }
    void TearDown() override {
        Clock::ClearStartTime();
        Time::ResetForRun();
    }

    // One headless frame: real time since start is frame count / 60.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++m_frames;
            Time::BeginFrame(1.0 / 60.0, m_frames / 60.0);
        }
    }

    int m_frames = 0;
};

TEST_F(ClockStart, NowIsTheStartTimePlusRealTimeSinceStart) {
    Clock::SetStartTime(DateTime(2024, 5, 6, 23, 59, 58));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 6, 23, 59, 58));
    StepFrames(60);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 6, 23, 59, 59));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 5, 6));
    StepFrames(120);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 7, 0, 0, 1));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 5, 7));
    EXPECT_EQ(Clock::StartTime(), DateTime(2024, 5, 6, 23, 59, 58));
}

TEST_F(ClockStart, TheSameStartGivesTheSameDates) {
    DateTime first[3], second[3];
    for (DateTime* run : {first, second}) {
        Time::ResetForRun();
        m_frames = 0;
        Clock::SetStartTime(DateTime(2030, 1, 1, 12));
        for (int i = 0; i < 3; ++i) {
            StepFrames(7);
            run[i] = Clock::Now();
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], second[i]);
    EXPECT_EQ(first[2].ToString(), "2030-01-01 12:00:00");
    EXPECT_NEAR((first[2] - DateTime(2030, 1, 1, 12)).TotalSeconds(), 21.0 / 60.0, 1e-6);
}

// Without a start time the first read takes the wall clock, backdated by the time already run, so Now() is the
// wall clock of that moment.
TEST_F(ClockStart, WithoutAStartTimeTheWallClockIsUsed) {
    Clock::ClearStartTime();
    StepFrames(600);
    const DateTime now = Clock::Now();
    const DateTime wall = Clock::WallClockNow();
    EXPECT_LT(std::fabs((wall - now).TotalSeconds()), 60.0);
    EXPECT_NEAR((now - Clock::StartTime()).TotalSeconds(), 10.0, 1e-6);
}

} // namespace
