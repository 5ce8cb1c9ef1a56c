// The countdown label reads whole minutes and seconds, counts only while enabled, stops at 00:00 and clears the
// stage at zero only while play runs.

#include <gtest/gtest.h>

#include "engine/ui/MeshText.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/level/TimerBehaviour.h"

namespace {

// Drives a timer frame by frame and reads back its remaining time, its enabled flag, its label and
// the stage's reaction. The label and the timer share one object, and a stage probe stands beside
// them, so a test can see both the count and the clear it triggers. Sixty steps take one second
// off the count, so step numbers convert directly into seconds.
class TimerCountdown : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
        engine::GameObject* label = engine::GameObject::Create("Timer", true);
        text = label->AddComponent<engine::ui::MeshText>();
        timer = label->AddComponent<TimerBehaviour>();
    }
    uitest::StageProbe* stage = nullptr;
    engine::ui::MeshText* text = nullptr;
    TimerBehaviour* timer = nullptr;
};

TEST_F(TimerCountdown, TheLabelReadsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 125.7 s is 2 * 60 + 5.7 and the fraction is dropped, giving 02:05. 6000 s is 100 minutes:
    // the minutes grow to three digits instead of wrapping into hours.
    for (const Case c : {Case{125.7f, "02:05"}, Case{59.99f, "00:59"}, Case{6000.0f, "100:00"}, Case{0.0f, "00:00"},
                         Case{60.0f, "01:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimerBehaviour::Format(c.seconds), c.text);
    }
}

TEST_F(TimerCountdown, ItCountsGameTimeWhileEnabledAndIsTheLiveTimer) {
    EXPECT_EQ(TimerBehaviour::Get(), timer);
    timer->fRemaining = 61.0f;
    Step(60);
    EXPECT_NEAR(timer->fRemaining, 60.0f, 1e-3f);
    EXPECT_EQ(text->Content(), "01:00") << "a hair under 60 s of float rest still shows the full second";
    timer->SetEnabled(false);
    Step(60);
    EXPECT_NEAR(timer->fRemaining, 60.0f, 1e-3f) << "a disabled timer does not count";
    // The timer is already disabled here, so this shows only that ON leaves it off; the call with
    // 2 s shows ON enabling it.
    timer->ON(0.0f);
    EXPECT_FALSE(timer->Enabled()) << "ON with no time left does not start it";
    timer->ON(2.0f);
    EXPECT_TRUE(timer->Enabled());
}

TEST_F(TimerCountdown, ZeroClearsTheStageOnlyWhilePlaying) {
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "waiting for the first touch");
        // The framework has already run SetUp once, so each round tears down first and its own
        // closing TearDown matches the last SetUp.
        TearDown();
        SetUp();
        Step();
        if (playing) stage->OnStart();
        timer->ON(0.5f);
        // 0.5 s is 30 steps: after 29 a sliver is left, and two more pass zero even if float
        // rounding leaves a trace after the thirtieth.
        Step(29);
        EXPECT_TRUE(timer->Enabled());
        Step(2);
        EXPECT_FALSE(timer->Enabled());
        EXPECT_EQ(timer->fRemaining, 0.0f);
        EXPECT_EQ(text->Content(), "00:00");
        EXPECT_EQ(stage->IsClear(), playing);
        Step(5);
        EXPECT_EQ(stage->clears, playing ? 1 : 0) << "the clear view opens at once";
    }
}

TEST_F(TimerCountdown, ATimerDyingClearsTheLiveTimerWhicheverItHolds) {
    engine::GameObject* second = engine::GameObject::Create("Second", true);
    auto* other = second->AddComponent<TimerBehaviour>();
    EXPECT_EQ(TimerBehaviour::Get(), other);
    engine::Destroy(timer->GameObject());
    Step();
    EXPECT_EQ(TimerBehaviour::Get(), nullptr) << "deliberate: the older timer's end clears the newer one";
}

} // namespace
