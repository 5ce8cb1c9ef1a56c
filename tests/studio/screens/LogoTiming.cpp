// The start-up logo: it hides itself after its show time of real time, whatever the game's time scale, and tells
// its listeners once.

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "studio/screens/LogoScreen.h"
#include "studio/screens/ScreenFixture.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::LogoScreen;

// Runs the logo by stepping frames and watches its static Active state, its object and its
// listener. Tests that change showTime do so before the first Step.
class LogoTiming : public testsupport::EngineTest {};

TEST_F(LogoTiming, TheLogoEndsAfterItsShowTimeOfRealTimeEvenWhenTimeStands) {
    engine::GameObject* object = screentest::Child(nullptr, "Logo");
    // Held inactive until the show time and the listener are set, so the countdown starts with
    // both in place.
    object->SetActive(false);
    auto* logo = object->AddComponent<LogoScreen>();
    logo->showTime = 2.0f;
    int ended = 0;
    logo->DeactivateAction.Add([&] { ++ended; });
    object->SetActive(true);
    engine::Time::SetTimeScale(0.0f);

    EXPECT_TRUE(LogoScreen::Active());
    // The two counts bracket the end of the 2 seconds: still showing after 110 steps, gone after
    // 130. This holds for frames of about 1/60 second, where 2 seconds take about 120 steps.
    Step(110);
    EXPECT_TRUE(LogoScreen::Active());
    Step(20);
    EXPECT_FALSE(LogoScreen::Active());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(ended, 1);
    // Many more frames pass to show that the listener is not called a second time.
    Step(200);
    EXPECT_EQ(ended, 1);
}

TEST_F(LogoTiming, AShowTimeSetBeforeTheFirstFrameTakesEffect) {
    engine::GameObject* object = screentest::Child(nullptr, "Logo");
    // This object is already active when the component is added, so showTime changes after
    // creation. The logo must therefore not fix its duration before the first frame.
    auto* logo = object->AddComponent<LogoScreen>();
    logo->showTime = 0.5f;
    Step(40);
    EXPECT_FALSE(LogoScreen::Active());
}

TEST_F(LogoTiming, ASecondLogoDeactivatesItselfAndWithoutOneTheLogoIsNotActive) {
    EXPECT_FALSE(LogoScreen::Active());
    auto* first = screentest::Child(nullptr, "Logo")->AddComponent<LogoScreen>();
    auto* second = screentest::Child(nullptr, "Logo2")->AddComponent<LogoScreen>();
    // The first logo keeps the Instance slot, and the second switches off its own object.
    EXPECT_EQ(LogoScreen::Instance.Get(), first);
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
}

} // namespace
