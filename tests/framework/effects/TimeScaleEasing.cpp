// The time-scale easing: requesters slow the game toward a target and, when the last one lets go, the scale eases
// back to 1. The ease runs on scaled time, so a slow target slows the ease itself; kept odd cases: a duration of 0
// and a target of 0 never finish.

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/effects/CTime.h"
#include "support/EngineTest.h"

namespace {

class TimeScaleEasing : public testsupport::EngineTest {
protected:
    CTime* time = nullptr;
    engine::GameObject* slowMotion = nullptr;
    engine::GameObject* bulletCam = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        time = engine::GameObject::Create("Time")->AddComponent<CTime>();
        slowMotion = engine::GameObject::Create("SlowMotion");
        bulletCam = engine::GameObject::Create("BulletCam");
        Step();  // its first frame: it disables itself
    }
    /// Frames until the ease ends (at most `limit`).
    int RunToEnd(int limit = 600) {
        int frames = 0;
        while (time->Enabled() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TimeScaleEasing, ItWaitsDisabledUntilAsked) {
    EXPECT_FALSE(time->Enabled());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TimeScaleEasing, TheScaleFollowsTheEaseOnScaledFrameTime) {
    // Toward 0 over 0.1 s: each frame's progress uses the scale the previous frame set.
    time->ON(slowMotion, 0.0f, 0.1f);
    EXPECT_TRUE(time->Enabled());
    const float expected[] = {0.95638f, 0.83377f, 0.66681f, 0.50187f};
    for (const float scale : expected) {
        Step();
        EXPECT_NEAR(engine::Time::TimeScale(), scale, 2e-4f);
    }
}

TEST_F(TimeScaleEasing, AnEaseEndsNearItsTargetAndTheLastRequesterEasesBackToOne) {
    time->ON(slowMotion, 0.25f, 0.5f);
    const int down = RunToEnd();
    EXPECT_LT(down, 600);
    EXPECT_NEAR(engine::Time::TimeScale(), 0.25f, 0.02f);
    EXPECT_GT(down, 30) << "half a second of game time passes slower than half a second of frames";

    time->OFF(slowMotion);
    EXPECT_TRUE(time->Enabled());
    EXPECT_FLOAT_EQ(time->fFrom, engine::Time::TimeScale());
    EXPECT_FLOAT_EQ(time->fTo, 1.0f);
    RunToEnd();
    EXPECT_NEAR(engine::Time::TimeScale(), 1.0f, 0.02f);
    EXPECT_TRUE(time->m_requesters.empty());
}

TEST_F(TimeScaleEasing, ARequesterCountsOnceAndTheSlowMotionHoldsWhileAnyRemains) {
    time->ON(slowMotion, 0.5f, 0.2f);
    time->ON(slowMotion, 0.1f, 3.0f);  // already holding: nothing changes
    EXPECT_FLOAT_EQ(time->fTo, 0.5f);
    EXPECT_FLOAT_EQ(time->fSpeed, 5.0f);
    time->ON(bulletCam, 0.3f, 0.2f);  // a second requester restarts the ease from the scale now
    EXPECT_FLOAT_EQ(time->fTo, 0.3f);
    ASSERT_EQ(time->m_requesters.size(), 2u);
    RunToEnd();
    const float held = engine::Time::TimeScale();

    time->OFF(slowMotion);
    EXPECT_FALSE(time->Enabled());
    Step(30);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), held);

    // The queued form lets go of the boxed requester.
    engine::Callback::Bind<&CTime::funcOFF>(time)(engine::Box::Of(bulletCam), nullptr);
    EXPECT_TRUE(time->Enabled());
    RunToEnd();
    // A short ease ends on a frame that overshoots the end of the curve, a little short of 1 (deliberate).
    EXPECT_NEAR(engine::Time::TimeScale(), 1.0f, 0.05f);
}

TEST_F(TimeScaleEasing, MissingRequestersChangeNothing) {
    time->ON(nullptr, 0.2f, 1.0f);
    time->OFF(nullptr);
    engine::Callback::Bind<&CTime::funcOFF>(time)(nullptr, nullptr);
    engine::Callback::Bind<&CTime::funcOFF>(time)(engine::Box::Of(3), nullptr);
    EXPECT_FALSE(time->Enabled());
    EXPECT_TRUE(time->m_requesters.empty());
}

TEST_F(TimeScaleEasing, TheOddCasesNeverFinish) {
    struct Case {
        const char* name;
        float target;
        float duration;
        float low, high;  // where the scale is after ten seconds of frames
    };
    const Case cases[] = {
        {"a duration of 0 makes no progress", 0.2f, 0.0f, 1.0f, 1.0f},
        {"an ease toward 0 slows itself down", 0.0f, 0.5f, 0.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        time->ON(slowMotion, c.target, c.duration);
        Step(600);
        EXPECT_TRUE(time->Enabled());
        EXPECT_GE(engine::Time::TimeScale(), c.low);
        EXPECT_LE(engine::Time::TimeScale(), c.high);
    }
}

TEST_F(TimeScaleEasing, ResetForgetsTheRequestersButARunningEaseGoesOn) {
    time->ON(slowMotion, 0.2f, 1.0f);
    Step(10);
    time->Reset();
    EXPECT_TRUE(time->m_requesters.empty());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Step();
    EXPECT_LT(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(time->Enabled());
}

} // namespace
