// The clamped frame times and the frame factor, driven by the engine's clock.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/FrameworkFixture.h"
#include "framework/util/FrameTimes.h"
#include "framework/util/Utility.h"

namespace {

// Reads the helpers from inside a frame, where the frame times are this frame's.
class TimeReader : public engine::Component {
public:
    bool scaledFirst = false;
    float first = -1, second = -1, clampedHigh = -1, clampedLow = -1;
    void Update() override {
        first = Utility::FrameFactor(!scaledFirst);
        second = Utility::FrameFactor(scaledFirst);
        clampedHigh = Utility::ClampedDeltaTime(true);
        clampedLow = Utility::ClampedDeltaTime(false);
    }
};
SCOPESHOT_COMPONENT(TimeReader, engine::Component) {}

class UtilityTime : public testsupport::EngineTest {};

TEST_F(UtilityTime, FrameTimesAreCappedAtASixtiethOrAThirtiethOfASecond) {
    EXPECT_FLOAT_EQ(FrameTimes::High, 0.016666668f);
    EXPECT_FLOAT_EQ(FrameTimes::Low, 0.033333335f);
    EXPECT_FLOAT_EQ(Utility::ClampFrameDelta(0.5f, true), FrameTimes::High);
    EXPECT_FLOAT_EQ(Utility::ClampFrameDelta(0.5f, false), FrameTimes::Low);
    EXPECT_FLOAT_EQ(Utility::ClampFrameDelta(0.001f, false), 0.001f);

    auto* reader = engine::GameObject::Create("Reader")->AddComponent<TimeReader>();
    engine::Engine::SetHeadlessFrameTimeForTests(0.05);
    Step();
    EXPECT_FLOAT_EQ(reader->clampedHigh, FrameTimes::High);
    EXPECT_FLOAT_EQ(reader->clampedLow, FrameTimes::Low);
    EXPECT_FLOAT_EQ(Utility::ClampedFixedDeltaTime(true), FrameTimes::High);  // a 0.02 s step
    EXPECT_FLOAT_EQ(Utility::ClampedFixedDeltaTime(false), 0.02f);
}

TEST_F(UtilityTime, TheFrameFactorIsComputedOncePerGameTime) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<TimeReader>();
    engine::Time::SetTimeScale(0.5f);
    Step();
    // The first call of the frame decides: unscaled, a whole 60-per-second frame, for the scaled call too.
    EXPECT_FLOAT_EQ(reader->first, 1.0f);
    EXPECT_FLOAT_EQ(reader->second, 1.0f);

    reader->scaledFirst = true;
    Step();
    EXPECT_FLOAT_EQ(reader->first, 0.5f);
    EXPECT_FLOAT_EQ(reader->second, 0.5f);

    // While the game time stands still the factor is not computed again: the last one comes back, not 0.
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_FLOAT_EQ(reader->first, 0.5f);
}

TEST_F(UtilityTime, TheFactorFollowsTheTargetFrameRateAndIsCappedAtOne) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<TimeReader>();
    engine::platform::Application::SetTargetFrameRate(30);
    Step();
    EXPECT_NEAR(reader->first, 0.5f, 1e-6f);  // 30 x 1/60
    engine::platform::Application::SetTargetFrameRate(240);
    Step();
    EXPECT_FLOAT_EQ(reader->first, 1.0f);  // 4, capped
    engine::platform::Application::SetTargetFrameRate(-1);
}

} // namespace
