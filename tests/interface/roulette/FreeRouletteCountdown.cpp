// The free-roulette button counts the five-minute cool-down down in whole seconds from the stored "Roulette.Time",
// shows "SPIN!" when the spin is due and still opens the wheel then; a free spin restarts its countdown. An absent
// or unreadable stored time makes the spin due at once.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "interface/InterfaceFixture.h"
#include "interface/roulette/ButtonRoulette.h"
#include "interface/roulette/RouletteReward.h"

namespace {

using engine::platform::DateTime;
using engine::platform::TimeSpan;

const DateTime kStart(2026, 12, 30, 10, 0, 0);

class FreeRouletteCountdown : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::platform::Clock::SetStartTime(kStart);
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
    }
    void TearDown() override {
        engine::platform::Clock::ClearStartTime();
        InterfaceTest::TearDown();
    }
    // The button with its label, as the main screen holds it.
    ButtonRoulette* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("RouletteButton", true);
        engine::GameObject* label = engine::GameObject::Create("Time", true);
        label->Transform()->SetParent(object->Transform());
        label->AddComponent<engine::ui::Text>();
        return object->AddComponent<ButtonRoulette>();
    }
    static std::string Label(ButtonRoulette* button) { return button->m_text ? button->m_text->Content() : "<none>"; }
    static void StoreLast(const DateTime& when) { engine::Preferences::SetString("Roulette.Time", when.ToString()); }
    // Sets the clock so that `Now()` reads `now` at this moment of the run.
    static void SetNow(const DateTime& now) {
        engine::platform::Clock::SetStartTime(now - TimeSpan(engine::Time::RealTimeSinceStart()));
    }
};

TEST_F(FreeRouletteCountdown, CaptionsUseWholeSeconds) {
    struct Case {
        double sinceLast;
        std::string caption;
        bool due;
    };
    const std::vector<Case> cases = {
        {0.0, "05:00", false},  {1.0, "04:59", false},   {61.0, "03:59", false}, {299.9, "00:01", false},
        {300.0, "SPIN!", true}, {4000.0, "SPIN!", true}, {-100.0, "06:40", false},  // clock moved back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceLast);
        StoreLast(kStart);
        SetNow(kStart + TimeSpan(c.sinceLast));
        EXPECT_EQ(ButtonRoulette::Caption(RouletteReward::needsTime - RouletteReward::ElapsedSeconds()), c.caption);
        EXPECT_EQ(RouletteReward::IsAllowRoulette(), c.due);
    }
}

TEST_F(FreeRouletteCountdown, FirstRunMakesTheSpinDueAtOnce) {
    ButtonRoulette* button = MakeButton();
    Step();
    EXPECT_EQ(engine::Preferences::GetString("Roulette.Time"), (kStart - TimeSpan(300.0)).ToString());
    EXPECT_EQ(Label(button), "SPIN!");
    EXPECT_TRUE(button->bReady);
    EXPECT_TRUE(button->Enabled()) << "the ready button stays pressable";
}

TEST_F(FreeRouletteCountdown, UnreadableStoredTimeCountsAsDue) {
    for (const std::string text : {"yesterday", "30/12/2026 10:00", ""}) {
        SCOPED_TRACE(text);
        engine::Preferences::SetString("Roulette.Time", text);
        EXPECT_TRUE(RouletteReward::IsAllowRoulette());
        DateTime stored;
        EXPECT_TRUE(DateTime::Parse(engine::Preferences::GetString("Roulette.Time"), stored)) << "stored again";
    }
}

TEST_F(FreeRouletteCountdown, CountsDownAndStopsAtSpin) {
    StoreLast(kStart - TimeSpan(298.0));
    ButtonRoulette* button = MakeButton();
    Step();
    EXPECT_EQ(Label(button), "00:02");
    Step(60);
    EXPECT_EQ(Label(button), "00:01");
    Step(60);
    EXPECT_EQ(Label(button), "SPIN!");
    EXPECT_TRUE(button->bReady);
    // Ready: the label is no longer rewritten.
    button->m_text->SetContent("kept");
    Step(5);
    EXPECT_EQ(Label(button), "kept");
}

TEST_F(FreeRouletteCountdown, AFreeSpinRestartsTheCountdown) {
    ButtonRoulette* button = MakeButton();
    Step();
    ASSERT_TRUE(button->bReady);
    RouletteReward::ON();
    Step();
    RouletteReward* wheel = RouletteReward::instance.Get();
    ASSERT_NE(wheel, nullptr);
    wheel->Roll();
    EXPECT_FALSE(button->bReady);
    Step();
    EXPECT_EQ(Label(button), "05:00");
    Step(60);
    EXPECT_EQ(Label(button), "04:59");
}

TEST_F(FreeRouletteCountdown, PressOpensTheWheelWhetherDueOrNot) {
    for (const double since : {10.0, 400.0}) {
        SCOPED_TRACE(since);
        TearDown();
        SetUp();
        StoreLast(kStart - TimeSpan(since));
        ButtonRoulette* button = MakeButton();
        Step();
        button->OnClick();
        Step();
        EXPECT_NE(RouletteReward::instance.Get(), nullptr);
    }
}

// The main screen is hidden by the first touch of a stage and shown again by the next stage: a ready button must
// pulse again each time it comes back, a counting one must not.
TEST_F(FreeRouletteCountdown, AReadyButtonPulsesAgainWhenShownAgain) {
    std::string error;
    const auto clip = engine::render::AnimationClip::FromJson(
        nlohmann::json::parse(R"({"name": "Ready", "length": 0.9, "loop": true, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.45, 1.12], [0.9, 1]]}]})"),
        "Ready", error);
    ASSERT_TRUE(clip) << error;
    struct Case {
        double sinceLast;
        bool pulses;
    };
    for (const Case c : {Case{400.0, true}, Case{10.0, false}}) {
        SCOPED_TRACE(c.sinceLast);
        TearDown();
        SetUp();
        StoreLast(kStart - TimeSpan(c.sinceLast));
        // As the main screen holds it: the pulse is a child that does not play by itself.
        engine::GameObject* object = engine::GameObject::Create("RouletteButton", true);
        engine::GameObject* pulse = engine::GameObject::Create("Pulse", true);
        pulse->Transform()->SetParent(object->Transform());
        auto* player = pulse->AddComponent<engine::render::AnimationPlayer>();
        player->SetPlayAutomatically(false);
        player->SetDefaultClip(clip.get());
        engine::GameObject* label = engine::GameObject::Create("Time", true);
        label->Transform()->SetParent(pulse->Transform());
        label->AddComponent<engine::ui::Text>();
        ButtonRoulette* button = object->AddComponent<ButtonRoulette>();
        Step();
        EXPECT_EQ(player->IsPlaying(), c.pulses);
        for (int round = 0; round < 2; ++round) {
            button->GameObject()->SetActive(false);
            Step(3);
            button->GameObject()->SetActive(true);
            Step();
            EXPECT_EQ(player->IsPlaying(), c.pulses) << "shown again, round " << round;
            if (c.pulses) EXPECT_EQ(Label(button), "SPIN!");
        }
    }
}

} // namespace
