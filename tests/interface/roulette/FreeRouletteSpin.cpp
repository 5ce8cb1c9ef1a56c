// The wheel view of the shipped "RouletteReward" template: which button it offers, what a spin stores, how long it
// turns, what the cell under the pin pays (gold, or the challenge for the empty cell), and which presses it ignores.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/math/Vector3.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "framework/input/InputState.h"
#include "framework/transition/SceneChanger.h"
#include "interface/InterfaceFixture.h"
#include "interface/buttons/ButtonBehaviour.h"
#include "interface/roulette/ButtonRouletteRewardAd.h"
#include "interface/roulette/RouletteReward.h"
#include "interface/roulette/RouletteRewardSection.h"
#include "interface/wallet/GoldStore.h"

namespace {

using engine::platform::DateTime;
using engine::platform::TimeSpan;

// Drives the wheel with no real waiting: the clock starts at a fixed moment, the last free spin is
// written into the preferences relative to it, and frames are stepped by hand at 60 per second.
// Open stores that time before the view exists, because the view picks its button from it.
// SpinOnto then rolls and pins the chosen cell, so the payout does not depend on where a turning
// wheel would stop. Preferences, clock and input switch are shared by the whole process, which is
// why SetUp resets them.
const DateTime kStart(2026, 12, 30, 10, 0, 0);

class FreeRouletteSpin : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::platform::Clock::SetStartTime(kStart);
        InputState::enabled = true;
        uitest::MakeApplication(true);
        uitest::MakeInterfaceCanvas();
        Step();
    }
    void TearDown() override {
        engine::platform::Clock::ClearStartTime();
        // The switch outlives the fixture, so a test that turned input off must not leave it off
        // for the next one.
        InputState::enabled = true;
        InterfaceTest::TearDown();
    }
    // Opens the wheel with the last free spin `since` seconds ago.
    RouletteReward* Open(double since) {
        engine::Preferences::SetString("Roulette.Time", (kStart - TimeSpan(since)).ToString());
        RouletteReward::ON();
        Step();
        RouletteReward* wheel = RouletteReward::instance.Get();
        // ASSERT macros need a void function, so a missing wheel is only recorded here and the
        // null goes back to the caller.
        EXPECT_NE(wheel, nullptr);
        return wheel;
    }
    // The first cell whose gold matches.
    static RouletteRewardSection* CellWith(RouletteReward* wheel, bool challenge) {
        // A cell counts as the challenge when its gold is zero or less. Comparing that result with
        // the flag lets one loop find either kind, and empty references are skipped.
        for (const auto& cell : wheel->m_sections)
            if (cell && ((cell->nGold <= 0) == challenge)) return cell.Get();
        return nullptr;
    }
    // Rolls, then holds the wheel still with `cell` under the pin until the spin ends.
    static void SpinOnto(RouletteReward* wheel, RouletteRewardSection* cell) {
        wheel->Roll();
        // A failure here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(wheel->IsSpinning());
        // With no rotation left the wheel stays where the next lines put it, while the spin's time
        // keeps running.
        wheel->vRotation = engine::Vector3();
        const float cellAngle = cell->Transform()->LocalEulerAngles().z;
        // The wheel turns back by the cell's own angle: a cell at 90 degrees needs the wheel at
        // -90, which adds up to 0, under the pin.
        wheel->roulette->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -cellAngle));
    }
    static bool Shown(const engine::Ref<ButtonBehaviour>& button) {
        // A missing button and an inactive one both read as not shown.
        return button && button->GameObject()->ActiveSelf();
    }
};

TEST_F(FreeRouletteSpin, OffersTheRollButtonOnlyWhenTheFreeSpinIsDue) {
    for (const double since : {0.0, 299.0, 300.0, 1000.0}) {
        SCOPED_TRACE(since);
        // Each case gets a fresh fixture. The first pass drops the one gtest has just set up, and
        // gtest's own final TearDown pairs with the last SetUp here.
        TearDown();
        SetUp();
        RouletteReward* wheel = Open(since);
        ASSERT_NE(wheel, nullptr);
        // The limit itself counts as due: 299 s still offers the other button, 300 s offers the
        // roll.
        const bool due = since >= 300.0;
        EXPECT_EQ(Shown(wheel->m_roll), due);
        EXPECT_EQ(Shown(wheel->m_ad), !due);
        EXPECT_EQ(wheel->m_sections.size(), 8u);
        EXPECT_FALSE(wheel->IsSpinning()) << "idle until rolled";
    }
}

TEST_F(FreeRouletteSpin, AFreeSpinStoresTheTimeTurnsForTwoSecondsAndPaysTheCell) {
    RouletteReward* wheel = Open(600.0);
    RouletteRewardSection* cell = CellWith(wheel, false);
    ASSERT_NE(cell, nullptr);
    SpinOnto(wheel, cell);
    // Read before any further frame, so the time was stored by the roll itself and not at the end
    // of the spin.
    EXPECT_EQ(engine::Preferences::GetString("Roulette.Time"), kStart.ToString());
    EXPECT_FALSE(Shown(wheel->m_roll));
    EXPECT_TRUE(Shown(wheel->m_ad));
    // 115 frames are 1.92 s, just short of the end; the 10 below bring it to 2.08 s, just past it.
    Step(115);
    EXPECT_TRUE(wheel->IsSpinning()) << "a spin lasts 2 s of game time";
    EXPECT_EQ(GoldStore::Get(), 0);
    Step(10);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_TRUE(wheel->bCompleted);
    EXPECT_EQ(GoldStore::Get(), cell->nGold) << "no wallet: the cell's gold is credited at once";
    EXPECT_TRUE(cell->m_particle && cell->m_particle->GameObject()->ActiveSelf()) << "the cell's effect plays";
}

TEST_F(FreeRouletteSpin, IgnoredRolls) {
    RouletteReward* wheel = Open(600.0);
    SpinOnto(wheel, CellWith(wheel, false));
    // A recognisable value: a roll that restarted the spin would overwrite it.
    wheel->fTime = 0.5f;
    wheel->Roll();
    EXPECT_EQ(wheel->fTime, 0.5f) << "a roll while spinning does nothing";
    // 70 frames are 1.17 s, too short for a whole spin, so the wheel completes only because the
    // 0.5 above counted as half of it.
    Step(70);
    ASSERT_TRUE(wheel->bCompleted);
    const std::int32_t paid = GoldStore::Get();
    wheel->Roll();
    EXPECT_FALSE(wheel->IsSpinning()) << "a completed wheel waits for the second button";

    // Lifts the completed state, which would refuse the roll by itself, so that the input switch
    // is the only reason left.
    wheel->Uncomplete();
    InputState::enabled = false;
    wheel->Roll();
    EXPECT_FALSE(wheel->IsSpinning()) << "input is off";
    // 150 frames are 2.5 s, longer than a spin, so a roll that had slipped through would have paid
    // by now.
    Step(150);
    EXPECT_EQ(GoldStore::Get(), paid);
}

TEST_F(FreeRouletteSpin, TheSecondButtonSpinsAgainWithoutTakingTheFreeSpin) {
    RouletteReward* wheel = Open(600.0);
    SpinOnto(wheel, CellWith(wheel, false));
    auto* again = dynamic_cast<ButtonRouletteRewardAd*>(wheel->m_ad.Get());
    ASSERT_NE(again, nullptr);
    Step(30);
    // No frame passes between this reading and the comparison, so the two values must match
    // exactly.
    const float progress = wheel->fTime;
    again->OnClick();
    EXPECT_EQ(wheel->fTime, progress) << "a press during the spin does not restart it";
    EXPECT_TRUE(wheel->IsSpinning());
    // With the 30 frames above this makes 130, or 2.17 s, enough to end the first spin.
    Step(100);
    ASSERT_TRUE(wheel->bCompleted);
    const std::string stored = engine::Preferences::GetString("Roulette.Time");
    Step(60);
    // Only a few seconds have passed since the free spin, far below the 300 s limit, so this press
    // must leave the stored time alone.
    again->OnClick();
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_FALSE(wheel->bCompleted);
    EXPECT_EQ(engine::Preferences::GetString("Roulette.Time"), stored) << "not the free spin";

    // Once the cool-down has run out meanwhile, the next spin is taken as the free one.
    Step(130);
    engine::Preferences::SetString("Roulette.Time", (kStart - TimeSpan(1000.0)).ToString());
    again->OnClick();
    // The old time was 1000 s back, past the limit; a changed value shows that the press wrote a
    // new one.
    EXPECT_NE(engine::Preferences::GetString("Roulette.Time"), (kStart - TimeSpan(1000.0)).ToString());
}

TEST_F(FreeRouletteSpin, TheEmptyCellStartsTheChallengeAndClosesTheView) {
    RouletteReward* wheel = Open(600.0);
    RouletteRewardSection* cell = CellWith(wheel, true);
    ASSERT_NE(cell, nullptr);
    SpinOnto(wheel, cell);
    Step(125);
    ASSERT_TRUE(wheel->bCompleted);
    EXPECT_EQ(GoldStore::Get(), 0) << "the challenge cell pays nothing";
    EXPECT_TRUE(cell->m_particle->GameObject()->ActiveSelf());
    EXPECT_EQ(SceneChanger::Current(), nullptr);
    // Frame 187 since the roll, or 3.12 s: past the 2 s spin and the 1 s wait, but before the view
    // closes at about 3.5 s.
    Step(62);
    EXPECT_NE(SceneChanger::Current(), nullptr) << "the challenge load starts 1 s after the stop";
    EXPECT_NE(RouletteReward::instance.Get(), nullptr);
    // Frame 219, or 3.65 s, is past the closing.
    Step(32);
    EXPECT_EQ(RouletteReward::instance.Get(), nullptr) << "closed half a second later";
}

TEST_F(FreeRouletteSpin, AStopOverNoCellPaysNothing) {
    RouletteReward* wheel = Open(600.0);
    // A paying cell is lined up on purpose, so the zero gold at the end can only come from the
    // pin.
    SpinOnto(wheel, CellWith(wheel, false));
    // The pin moved off the wheel, and a wheel with no pin at all: the spin still ends.
    wheel->m_pin->SetAnchoredPosition(engine::Vector2(2000.0f, 2000.0f));
    Step(125);
    EXPECT_TRUE(wheel->bCompleted);
    EXPECT_FALSE(wheel->IsSpinning());
    // A completed wheel refuses to roll, so the second spin needs this first.
    wheel->Uncomplete();
    wheel->m_pin = nullptr;
    wheel->Roll();
    Step(125);
    EXPECT_TRUE(wheel->bCompleted);
    EXPECT_EQ(GoldStore::Get(), 0);
}

} // namespace
